#pragma once
// Owns the frame's input and advances it once per engine frame, at the input step (before any hook
// reads it). Events arrive from the program's SDL event pump (FeedSdlEvent), from code (Push) or
// from a scripted stream (Play); all are folded in arrival order at the next input step, the script's
// events of a frame after the pushed ones.
//
// One input system at a time is current: it is what the Input facade reads. Construct it after the
// engine; it registers itself with the engine and unregisters when destroyed.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

union SDL_Event;

namespace eng {

class InputSystem final : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* TryCurrent();

  // Queued for the next input step.
  void Push(const InputEvent& e);
  // Translates one SDL event (mouse, finger, key, window size and focus). Positions are flipped to
  // the bottom-left origin; touch-screen fingers get small ids from 1 up, reused once released.
  // Losing the window's focus releases every held finger, button and key, so nothing stays stuck.
  void FeedSdlEvent(const SDL_Event& e);
  // Plays a stream from the next input step on; replaces a stream still playing.
  void Play(ScriptedInput script);
  bool isPlaying() const { return _script.has_value(); }
  void SetScreen(int width, int height, float dpi);

  // Advances the input to this frame. Runs once per engine frame, however often it is called, so
  // systems that need this frame's input may call it before reading.
  void OnInput() override;

  const InputState& state() const { return _state; }
  InputState& state() { return _state; }

 private:
  int SdlFingerId(int64_t touchId, int64_t fingerId, bool create);
  Vec2 FromSdl(float x, float y) const;

  Engine& _engine;
  InputState _state;
  std::vector<InputEvent> _queue;
  std::optional<ScriptedInput> _script;
  uint64_t _scriptFrame = 0;
  std::optional<uint64_t> _advancedAt;  // engine frame of the last advance
  std::map<std::pair<int64_t, int64_t>, int> _sdlFingers;
  InputSystem* _previous = nullptr;
};

}  // namespace eng

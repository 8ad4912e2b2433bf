#pragma once
// A recorded input stream for headless runs and tests: per frame, finger ids with a phase and a
// position, mouse buttons and keys. Frame 0 is the first engine frame after the stream starts
// playing (InputSystem::Play). A finger given Began and then nothing stays down (Stationary) until
// a later frame gives it Ended or Canceled.
//
// JSON form (positions in pixels, origin bottom left):
//   {"frames": [{"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 100, "y": 200}],
//                "mouse": [{"button": 0, "down": true, "x": 5, "y": 5}],
//                "keys": [{"key": "Space", "down": true}]}]}
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace eng {

class ScriptedInput {
 public:
  // A script file larger than this is refused unread (a long test script is well under 1 MiB).
  static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{4} << 20;
  // Positions further from the origin than this (in pixels, either axis) are refused.
  static constexpr double MAX_COORDINATE = 1000000;

  ScriptedInput& AddTouch(uint64_t frame, int fingerId, TouchPhase phase, Vec2 position);
  ScriptedInput& AddMouse(uint64_t frame, int button, bool down, Vec2 position);
  ScriptedInput& AddMouseMove(uint64_t frame, Vec2 position);
  ScriptedInput& AddKey(uint64_t frame, KeyCode key, bool down);
  ScriptedInput& Add(uint64_t frame, const InputEvent& e);

  // The events of one frame, in the order they were added.
  const std::vector<InputEvent>* EventsAt(uint64_t frame) const;
  // One past the last frame that has events (0 when empty).
  uint64_t length() const;

  // Parses the JSON form. A malformed stream (also: a coordinate that is not finite or is beyond
  // MAX_COORDINATE) logs an error naming `source`, the JSON path and what was expected, and gives
  // nothing. FromFile reads only a regular file of at most MAX_FILE_BYTES.
  static std::optional<ScriptedInput> FromJson(const std::string& text, const std::string& source);
  static std::optional<ScriptedInput> FromFile(const std::string& path);

 private:
  std::map<uint64_t, std::vector<InputEvent>> _frames;
};

}  // namespace eng

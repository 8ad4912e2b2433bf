#pragma once
// The input of one frame: touches with phases, mouse buttons and position, keys, screen size.
// BeginFrame folds the frame's raw events, in order, into that state; between two BeginFrame calls
// the state does not change, so every reader in the frame sees the same input.
//
// Phases: a finger is Began on the frame it goes down, Moved on a frame it moved, Stationary while
// held still, Ended (or Canceled) on the frame it leaves, and gone the frame after. A finger that
// goes down and up inside one frame is Began in that frame and Ended in the next, so no tap is lost.
#include <array>
#include <span>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace eng {

class InputState {
 public:
  static constexpr int MOUSE_BUTTONS = 3;
  // The fingers held at once, as a touch screen reports them: a finger that goes down while this
  // many are held is not taken (nor its moves), until it is lifted and put down again.
  static constexpr size_t MAX_TOUCHES = 10;
  // Used when the platform reports no dots per inch (centimetre distances would not be finite).
  static constexpr float DEFAULT_DPI = 96.0f;

  void BeginFrame(std::span<const InputEvent> events);

  const std::vector<Touch>& touches() const { return _touches; }
  // The touch of a finger in this frame; nullptr when the finger is not on the screen.
  const Touch* FindTouch(int fingerId) const;

  bool GetMouseButton(int button) const { return Valid(button) && _mouseHeld[Index(button)]; }
  bool GetMouseButtonDown(int button) const { return Valid(button) && _mouseDown[Index(button)]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && _mouseUp[Index(button)]; }
  Vec2 mousePosition() const { return _mousePosition; }

  bool GetKey(KeyCode k) const { return _keyHeld[KeyIndex(k)]; }
  bool GetKeyDown(KeyCode k) const { return _keyDown[KeyIndex(k)]; }
  bool GetKeyUp(KeyCode k) const { return _keyUp[KeyIndex(k)]; }
  bool anyKeyDown() const;

  int screenWidth() const { return _screenWidth; }
  int screenHeight() const { return _screenHeight; }
  float dpi() const { return _dpi; }

  // With it on (the default), the left mouse button is also the finger MOUSE_FINGER_ID.
  void SetMouseAsTouch(bool on) { _mouseAsTouch = on; }
  bool mouseAsTouch() const { return _mouseAsTouch; }

  // Fingers, buttons and keys still held, as the events that would release them (focus loss).
  std::vector<InputEvent> ReleaseAllEvents() const;

 private:
  struct FingerState {
    Touch touch;
    bool leaveNextFrame = false;  // went down and left in one frame
    TouchPhase leavePhase = TouchPhase::Ended;
  };
  static bool Valid(int b) { return b >= 0 && b < MOUSE_BUTTONS; }
  static size_t Index(int b) { return static_cast<size_t>(b); }
  static size_t KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return (i > 0 && i < static_cast<int>(KeyCode::Count)) ? static_cast<size_t>(i) : 0;
  }
  FingerState* FindFinger(int id);
  void Apply(const InputEvent& e);
  void FingerDown(int id, Vec2 p);
  void FingerMove(int id, Vec2 p, bool moved);
  void FingerLeave(int id, Vec2 p, TouchPhase phase, bool hasPosition);

  std::vector<FingerState> _fingers;  // in order of first appearance: the platform's order
  std::vector<Touch> _touches;
  std::array<bool, MOUSE_BUTTONS> _mouseHeld{}, _mouseDown{}, _mouseUp{};
  Vec2 _mousePosition;
  static constexpr size_t KEYS = static_cast<size_t>(KeyCode::Count);
  std::array<bool, KEYS> _keyHeld{}, _keyDown{}, _keyUp{};
  int _screenWidth = 1920;
  int _screenHeight = 1080;
  float _dpi = DEFAULT_DPI;
  bool _mouseAsTouch = true;
};

}  // namespace eng

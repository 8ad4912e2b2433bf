#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace eng {

InputState::FingerState* InputState::FindFinger(int id) {
  for (auto& f : _fingers)
    if (f.touch.fingerId == id) return &f;
  return nullptr;
}

const Touch* InputState::FindTouch(int fingerId) const {
  for (auto& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool InputState::anyKeyDown() const {
  return std::any_of(_keyDown.begin() + 1, _keyDown.end(), [](bool b) { return b; });
}

void InputState::BeginFrame(std::span<const InputEvent> events) {
  // Fingers that left in the previous frame are gone; the others stand still until an event says
  // otherwise.
  std::erase_if(_fingers, [](const FingerState& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (auto& f : _fingers) {
    f.touch.deltaPosition = {};
    if (f.leaveNextFrame) {
      f.touch.phase = f.leavePhase;
      f.leaveNextFrame = false;
    } else {
      f.touch.phase = TouchPhase::Stationary;
    }
  }
  _mouseDown.fill(false);
  _mouseUp.fill(false);
  _keyDown.fill(false);
  _keyUp.fill(false);

  for (const InputEvent& e : events) Apply(e);

  _touches.clear();
  _touches.reserve(_fingers.size());
  for (auto& f : _fingers) _touches.push_back(f.touch);
}

void InputState::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::FingerDown:
      FingerDown(e.id, e.position);
      break;
    case T::FingerMove:
      FingerMove(e.id, e.position, true);
      break;
    case T::FingerHold:
      FingerMove(e.id, e.position, false);
      break;
    case T::FingerUp:
      FingerLeave(e.id, e.position, TouchPhase::Ended, true);
      break;
    case T::FingerCancel:
      FingerLeave(e.id, e.position, TouchPhase::Canceled, false);
      break;
    case T::MouseDown:
      _mousePosition = e.position;
      if (!Valid(e.id) || _mouseHeld[Index(e.id)]) break;
      _mouseHeld[Index(e.id)] = true;
      _mouseDown[Index(e.id)] = true;
      if (e.id == 0 && _mouseAsTouch) FingerDown(MOUSE_FINGER_ID, e.position);
      break;
    case T::MouseUp:
      _mousePosition = e.position;
      if (!Valid(e.id) || !_mouseHeld[Index(e.id)]) break;
      _mouseHeld[Index(e.id)] = false;
      _mouseUp[Index(e.id)] = true;
      if (e.id == 0 && _mouseAsTouch) FingerLeave(MOUSE_FINGER_ID, e.position, TouchPhase::Ended, true);
      break;
    case T::MouseMove:
      _mousePosition = e.position;
      if (_mouseHeld[0] && _mouseAsTouch) FingerMove(MOUSE_FINGER_ID, e.position, true);
      break;
    case T::KeyDown: {
      size_t k = KeyIndex(e.key);
      if (k == 0 || _keyHeld[k]) break;  // key repeat is not a new press
      _keyHeld[k] = true;
      _keyDown[k] = true;
      break;
    }
    case T::KeyUp: {
      size_t k = KeyIndex(e.key);
      if (k == 0 || !_keyHeld[k]) break;
      _keyHeld[k] = false;
      _keyUp[k] = true;
      break;
    }
    case T::Screen:
      // Sizes below one pixel would divide by zero in every screen-relative layout.
      _screenWidth = std::max(1, static_cast<int>(std::lround(e.position.x)));
      _screenHeight = std::max(1, static_cast<int>(std::lround(e.position.y)));
      _dpi = (std::isfinite(e.dpi) && e.dpi > 0) ? e.dpi : DEFAULT_DPI;
      break;
  }
}

void InputState::FingerDown(int id, Vec2 p) {
  if (FingerState* f = FindFinger(id)) {
    if (f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled) {
      FingerMove(id, p, true);  // a second down of a held finger is a move
      return;
    }
    // Left and came back within one frame: the touch ends this frame and the new one starts in the
    // next would lose a frame; reuse the record as a fresh touch instead.
    f->touch = Touch{id, p, {}, TouchPhase::Began};
    f->leaveNextFrame = false;
    return;
  }
  if (_fingers.size() >= MAX_TOUCHES) return;  // as a device would: the extra finger is not seen
  _fingers.push_back({Touch{id, p, {}, TouchPhase::Began}});
}

void InputState::FingerMove(int id, Vec2 p, bool moved) {
  FingerState* f = FindFinger(id);
  if (!f) {
    FingerDown(id, p);  // the platform lost the down: the finger begins here
    return;
  }
  if (f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
  Vec2 d = p - f->touch.position;
  f->touch.deltaPosition += d;
  f->touch.position = p;
  if (moved && (d.x != 0 || d.y != 0) && f->touch.phase == TouchPhase::Stationary)
    f->touch.phase = TouchPhase::Moved;
}

void InputState::FingerLeave(int id, Vec2 p, TouchPhase phase, bool hasPosition) {
  FingerState* f = FindFinger(id);
  if (!f || f->leaveNextFrame) return;
  if (f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
  if (hasPosition) {
    f->touch.deltaPosition += p - f->touch.position;
    f->touch.position = p;
  }
  if (f->touch.phase == TouchPhase::Began) {
    f->leaveNextFrame = true;
    f->leavePhase = phase;
  } else {
    f->touch.phase = phase;
  }
}

std::vector<InputEvent> InputState::ReleaseAllEvents() const {
  std::vector<InputEvent> out;
  for (auto& f : _fingers)
    if (f.touch.fingerId != MOUSE_FINGER_ID || !_mouseAsTouch)
      out.push_back(InputEvent::Finger(InputEvent::Type::FingerCancel, f.touch.fingerId, f.touch.position));
  for (int b = 0; b < MOUSE_BUTTONS; ++b)
    if (_mouseHeld[Index(b)]) out.push_back(InputEvent::Mouse(InputEvent::Type::MouseUp, b, _mousePosition));
  for (size_t k = 1; k < KEYS; ++k)
    if (_keyHeld[k]) out.push_back(InputEvent::Key(false, static_cast<KeyCode>(k)));
  return out;
}

}  // namespace eng

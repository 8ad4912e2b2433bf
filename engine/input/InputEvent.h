#pragma once
// A raw input happening as a platform (SDL) or a scripted stream reports it; InputState folds the
// events of one frame into that frame's touches, buttons and keys.
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace eng {

struct InputEvent {
  enum class Type {
    FingerDown,    // id, position
    FingerMove,    // id, position
    FingerHold,    // id, position: the finger stays down (scripted Stationary)
    FingerUp,      // id, position
    FingerCancel,  // id: the platform took the finger away (no release)
    MouseDown,     // button, position
    MouseUp,       // button, position
    MouseMove,     // position
    KeyDown,       // key
    KeyUp,         // key
    Screen,        // size (position as width, height) and dpi
  };
  Type type = Type::MouseMove;
  int id = 0;     // finger id, or mouse button (0 left, 1 right, 2 middle)
  Vec2 position;  // pixels, origin bottom left
  KeyCode key = KeyCode::None;
  float dpi = 0;

  static InputEvent Finger(Type t, int id, Vec2 p) { return {t, id, p, KeyCode::None, 0}; }
  static InputEvent Mouse(Type t, int button, Vec2 p) { return {t, button, p, KeyCode::None, 0}; }
  static InputEvent Key(bool down, KeyCode k) { return {down ? Type::KeyDown : Type::KeyUp, 0, {}, k, 0}; }
  static InputEvent ScreenSize(float width, float height, float dpi) {
    return {Type::Screen, 0, {width, height}, KeyCode::None, dpi};
  }
};

}  // namespace eng

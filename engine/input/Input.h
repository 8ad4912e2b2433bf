#pragma once
// The input facade game code reads: this frame's touches, mouse and keys, and the screen. It reads
// the running InputSystem; without one it reports no input and a 1920 x 1080 screen at 96 dpi.
// Values change only at the start of a frame (the engine's input step).
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

class InputState;

class Input {
 public:
  static int touchCount();
  // The i-th touch of this frame, in the platform's order; i must be below touchCount().
  static Touch GetTouch(int i);
  static const std::vector<Touch>& touches();

  // Buttons: 0 left, 1 right, 2 middle. Down/Up: pressed/released during this frame.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();  // pixels, origin bottom left

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  static int screenWidth();
  static int screenHeight();
  static float dpi();  // never 0: a platform that reports none gets InputState::DEFAULT_DPI

  // The state read by the facade; InputSystem sets it. nullptr: no input.
  static void SetState(const InputState* state);
  static const InputState* state();
};

}  // namespace eng

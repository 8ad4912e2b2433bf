/*
 * Forwards each static query to the InputState last handed to SetState, looking the pointer up on
 * every call, so a switch of input system takes effect at once.
 */
#include "engine/input/Input.h"

#include <cassert>

#include "engine/input/InputState.h"

namespace eng {

namespace {
const InputState*& Current() {
  static const InputState* current = nullptr;
  return current;
}
// While no state is set, a default-constructed one answers instead, so callers never meet a null
// pointer.
const InputState& S() {
  static const InputState none;
  const InputState* s = Current();
  return s ? *s : none;
}
}  // namespace

void Input::SetState(const InputState* state) {
  // Only the pointer is kept: the state must stay alive until another call replaces it, as
  // InputSystem's destructor does.
  Current() = state;
}
const InputState* Input::state() {
  return Current();
}

int Input::touchCount() {
  return static_cast<int>(S().touches().size());
}
Touch Input::GetTouch(int i) {
  const auto& t = S().touches();
  assert(i >= 0 && static_cast<size_t>(i) < t.size() && "Input::GetTouch: index at or above touchCount()");
  // With NDEBUG the assert is gone and this guard answers: with 2 touches, i = 2 or i = -1 yields
  // a default Touch.
  if (i < 0 || static_cast<size_t>(i) >= t.size()) return {};
  return t[static_cast<size_t>(i)];
}
const std::vector<Touch>& Input::touches() {
  return S().touches();
}
bool Input::GetMouseButton(int b) {
  return S().GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
  return S().GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
  return S().GetMouseButtonUp(b);
}
Vec2 Input::mousePosition() {
  return S().mousePosition();
}
bool Input::GetKey(KeyCode k) {
  return S().GetKey(k);
}
bool Input::GetKeyDown(KeyCode k) {
  return S().GetKeyDown(k);
}
bool Input::GetKeyUp(KeyCode k) {
  return S().GetKeyUp(k);
}
bool Input::anyKeyDown() {
  return S().anyKeyDown();
}
int Input::screenWidth() {
  return S().screenWidth();
}
int Input::screenHeight() {
  return S().screenHeight();
}
float Input::dpi() {
  return S().dpi();
}

}  // namespace eng

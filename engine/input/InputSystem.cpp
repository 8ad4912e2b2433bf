/*
 * Gathers input from SDL events, direct pushes and a playing script into one queue, and folds that
 * queue into the state once per engine frame. Nothing fed in shows in the state before OnInput
 * runs. Live systems form a chain through _previous, with the newest one serving the Input facade,
 * so they must be destroyed in reverse order of construction.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL_events.h>

#include "engine/input/Input.h"

namespace eng {

namespace {
InputSystem*& CurrentSystem() {
  static InputSystem* current = nullptr;
  return current;
}
}  // namespace

InputSystem::InputSystem(Engine& engine) : _engine(engine) {
  // Saved before the next line overwrites it, so the destructor can hand the facade back to the
  // outer system.
  _previous = CurrentSystem();
  CurrentSystem() = this;
  Input::SetState(&_state);
  _engine.AddSystem(this);
}

InputSystem::~InputSystem() {
  _engine.RemoveSystem(this);
  CurrentSystem() = _previous;
  Input::SetState(_previous ? &_previous->_state : nullptr);
}

InputSystem* InputSystem::TryCurrent() {
  return CurrentSystem();
}

void InputSystem::Push(const InputEvent& e) {
  _queue.push_back(e);
}

void InputSystem::Play(ScriptedInput script) {
  _script = std::move(script);
  _scriptFrame = 0;
}

void InputSystem::SetScreen(int width, int height, float dpi) {
  Push(InputEvent::ScreenSize(static_cast<float>(width), static_cast<float>(height), dpi));
}

void InputSystem::OnInput() {
  uint64_t frame = Time::frameCount();
  // A second BeginFrame in the same frame would see an empty queue, clear the Down and Up flags
  // and turn Began touches Stationary before other readers saw them.
  if (_advancedAt == frame) return;
  _advancedAt = frame;
  if (_script) {
    if (const auto* events = _script->EventsAt(_scriptFrame))
      _queue.insert(_queue.end(), events->begin(), events->end());
    // The script frame advances even when it has no events. A script of length 3 plays frames 0, 1
    // and 2, and is dropped while frame 2 is being queued, so isPlaying() is already false then.
    if (++_scriptFrame >= _script->length()) _script.reset();
  }
  _state.BeginFrame(_queue);
  _queue.clear();
}

Vec2 InputSystem::FromSdl(float x, float y) const {
  // SDL counts y from the top: at height 1080, y = 80 becomes 1000.
  return {x, static_cast<float>(_state.screenHeight()) - y};
}

int InputSystem::SdlFingerId(int64_t touchId, int64_t fingerId, bool create) {
  auto key = std::make_pair(touchId, fingerId);
  if (auto it = _sdlFingers.find(key); it != _sdlFingers.end()) return it->second;
  if (!create || _sdlFingers.size() >= InputState::MAX_TOUCHES) return -1;  // beyond the cap: not seen
  // With ids 1 and 3 in use the next finger gets 2. The cap above leaves at most 9 entries here,
  // so the search ends by 10.
  int id = 1;  // the smallest id not in use; 0 is the mouse
  auto inUse = [&](int candidate) {
    for (auto& entry : _sdlFingers)
      if (entry.second == candidate) return true;
    return false;
  };
  while (inUse(id)) ++id;
  _sdlFingers[key] = id;
  return id;
}

void InputSystem::FeedSdlEvent(const SDL_Event& e) {
  using T = InputEvent::Type;
  auto button = [](uint8_t b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also synthesizes mouse events from touches; letting them through would report one
      // finger twice, since the left button acts as a finger too.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
      int b = button(e.button.button);
      if (b < 0) break;
      Push(InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, b,
                             FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Push(InputEvent::Mouse(T::MouseMove, 0,
                             FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = SdlFingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;  // motion or release of a finger pressed before the window saw it
      // SDL finger positions are fractions of the window, so they are scaled to pixels before the
      // flip: at 1920 x 1080, (0.5, 0.25) gives (960, 810).
      Vec2 p = FromSdl(e.tfinger.x * static_cast<float>(_state.screenWidth()),
                       e.tfinger.y * static_cast<float>(_state.screenHeight()));
      Push(InputEvent::Finger(e.type == SDL_FINGERDOWN ? T::FingerDown
                              : e.type == SDL_FINGERUP ? T::FingerUp
                                                       : T::FingerMove,
                              id, p));
      if (e.type == SDL_FINGERUP) _sdlFingers.erase({e.tfinger.touchId, e.tfinger.fingerId});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      KeyCode k = KeyCodeFromScancode(e.key.keysym.scancode);
      if (k != KeyCode::None) Push(InputEvent::Key(e.type == SDL_KEYDOWN, k));
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The event carries only a size, so the current dpi is passed along; a 0 would reset it to
        // the default.
        SetScreen(e.window.data1, e.window.data2, _state.dpi());
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (const InputEvent& r : _state.ReleaseAllEvents()) Push(r);
        // Later motion of a finger from before the focus loss finds no id and is ignored until it
        // goes down again.
        _sdlFingers.clear();
      }
      break;
    default:
      break;
  }
}

}  // namespace eng

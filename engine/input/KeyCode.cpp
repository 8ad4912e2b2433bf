/*
 * Maps SDL scancodes and key names to KeyCode, and KeyCode back to its name. All three directions
 * lean on the numeric order of the enum: the name table is indexed by it, and runs of letters,
 * digits and function keys are converted by adding an offset. Reordering or inserting enumerators
 * therefore means updating this code too. Whatever is not recognized becomes None.
 */
#include "engine/input/KeyCode.h"

#include <SDL2/SDL_scancode.h>

#include <array>

namespace eng {

namespace {
// Count comes last in the enum, so its value equals the number of codes before it, None included.
constexpr int KEY_COUNT = static_cast<int>(KeyCode::Count);

const std::array<const char*, KEY_COUNT>& Names() {
  // Entry i must name the enumerator with value i. A missing entry at the end would still compile
  // but leave a null pointer, which the comparison in KeyCodeFromName must not meet; a surplus one
  // fails to compile.
  static const std::array<const char*, KEY_COUNT> names = {"None",       "A",           "B",
                                                           "C",          "D",           "E",
                                                           "F",          "G",           "H",
                                                           "I",          "J",           "K",
                                                           "L",          "M",           "N",
                                                           "O",          "P",           "Q",
                                                           "R",          "S",           "T",
                                                           "U",          "V",           "W",
                                                           "X",          "Y",           "Z",
                                                           "Alpha0",     "Alpha1",      "Alpha2",
                                                           "Alpha3",     "Alpha4",      "Alpha5",
                                                           "Alpha6",     "Alpha7",      "Alpha8",
                                                           "Alpha9",     "Space",       "Return",
                                                           "Escape",     "Backspace",   "Tab",
                                                           "Delete",     "LeftArrow",   "RightArrow",
                                                           "UpArrow",    "DownArrow",   "LeftShift",
                                                           "RightShift", "LeftControl", "RightControl",
                                                           "LeftAlt",    "RightAlt",    "F1",
                                                           "F2",         "F3",          "F4",
                                                           "F5",         "F6",          "F7",
                                                           "F8",         "F9",          "F10",
                                                           "F11",        "F12"};
  return names;
}

// Correct only inside a run that is consecutive in the enum: Offset(KeyCode::A, 2) is C.
KeyCode Offset(KeyCode first, int by) {
  return static_cast<KeyCode>(static_cast<int>(first) + by);
}
}  // namespace

KeyCode KeyCodeFromScancode(int sc) {
  // Letters are consecutive in both SDL and the enum, so D lies 3 past A on both sides.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Offset(KeyCode::A, sc - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9, 0.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Offset(KeyCode::Alpha1, sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Offset(KeyCode::F1, sc - SDL_SCANCODE_F1);
  switch (sc) {
    // SDL puts 0 right after 9, while the enum puts Alpha0 before Alpha1. Taking 0 into the digit
    // range above would give Alpha1 + 9, which is Space.
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    // Both Enter keys share one code, so readers cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK:  // the window's (or the device's) back gesture: Escape's meaning
      return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_DELETE:
      return KeyCode::Delete;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::RightAlt;
    default:
      // FeedSdlEvent drops None, so keys outside the set never reach the queue.
      return KeyCode::None;
  }
}

KeyCode KeyCodeFromName(const std::string& name) {
  const auto& names = Names();
  // Matches the exact spelling, case included: "a" gives None. The scan can skip index 0 because
  // the name "None" falls through to the same result.
  for (int i = 1; i < KEY_COUNT; ++i)
    if (name == names[static_cast<size_t>(i)]) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
  int i = static_cast<int>(key);
  // Catches values cast from arbitrary integers as well as Count itself, which would index one
  // past the table.
  if (i < 0 || i >= KEY_COUNT) return "None";
  // The names are string literals, so the returned pointer stays valid for the whole program and
  // must not be freed.
  return Names()[static_cast<size_t>(i)];
}

}  // namespace eng

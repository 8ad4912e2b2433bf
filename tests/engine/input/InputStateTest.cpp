/*
 * Checks the path of input from raw events to what game code reads. InputState is tested alone
 * first, with one BeginFrame per batch of events; it turns downs, moves and ups into touch phases
 * and key edges that last one frame. InputSystem tests then feed it from a script, pushed events
 * or SDL events and read the result through the static Input functions after an engine frame. The
 * remaining tests cover the script parser with its error lines, the key code tables, the refusal
 * of unsuitable script files and the limit on fingers held at once.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/TempDir.h"

using eng::InputEvent;
using eng::InputState;
using eng::KeyCode;
using eng::TouchPhase;
using eng::Vec2;
using T = InputEvent::Type;

namespace {

// Reduces the touches to their phases in list order, so one comparison checks the number of
// fingers as well as the state of each.
std::vector<TouchPhase> Phases(const InputState& s) {
  std::vector<TouchPhase> out;
  for (auto& t : s.touches()) out.push_back(t.phase);
  return out;
}

TEST(InputState, FingerPhasesAcrossFrames) {
  InputState s;
  struct Step {
    std::vector<InputEvent> events;
    std::vector<TouchPhase> phases;
    Vec2 delta;
  };
  // Each row is one frame: its events, the phases expected and the movement since the frame
  // before. Moving from (10, 10) to (14, 13) gives (4, 3); a move event to the same place counts
  // as Stationary; the lift at (15, 13) still reports its last (1, 0). The finger stays listed as
  // Ended for one frame and is gone in the next.
  const Step steps[] = {
      {{InputEvent::Finger(T::FingerDown, 3, {10, 10})}, {TouchPhase::Began}, {}},
      {{}, {TouchPhase::Stationary}, {}},
      {{InputEvent::Finger(T::FingerMove, 3, {14, 13})}, {TouchPhase::Moved}, {4, 3}},
      {{InputEvent::Finger(T::FingerMove, 3, {14, 13})}, {TouchPhase::Stationary}, {}},
      {{InputEvent::Finger(T::FingerUp, 3, {15, 13})}, {TouchPhase::Ended}, {1, 0}},
      {{}, {}, {}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    s.BeginFrame(steps[i].events);
    EXPECT_EQ(Phases(s), steps[i].phases) << "frame " << i;
    // The last row leaves no touch, so there is no delta to compare and indexing the list would be
    // out of range.
    if (!s.touches().empty()) {
      EXPECT_EQ(s.touches()[0].deltaPosition, steps[i].delta) << "frame " << i;
    }
  }
}

TEST(InputState, TapInsideOneFrameIsNotLost) {
  InputState s;
  InputEvent tap[] = {InputEvent::Finger(T::FingerDown, 1, {5, 5}),
                      InputEvent::Finger(T::FingerUp, 1, {6, 5})};
  // Both events arrive in one batch, but a touch shows one phase per frame. The down is reported
  // first and the lift is held back for the next frame, together with its position (6, 5), so code
  // that polls once per frame sees the whole tap.
  s.BeginFrame(tap);
  EXPECT_EQ(Phases(s), std::vector{TouchPhase::Began});
  s.BeginFrame({});
  EXPECT_EQ(Phases(s), std::vector{TouchPhase::Ended});
  EXPECT_EQ(s.touches()[0].position, (Vec2{6, 5}));
  s.BeginFrame({});
  EXPECT_TRUE(s.touches().empty());
}

TEST(InputState, MouseIsFingerZeroAndKeysReportEdges) {
  InputState s;
  // The mouse press has to show up twice, as button 0 and as a touch with the mouse's finger id.
  InputEvent press[] = {InputEvent::Mouse(T::MouseDown, 0, {100, 50}), InputEvent::Key(true, KeyCode::Space),
                        InputEvent::Key(true, KeyCode::Space)};  // a repeat is not a second press
  s.BeginFrame(press);
  ASSERT_EQ(s.touches().size(), 1u);
  EXPECT_EQ(s.touches()[0].fingerId, eng::MOUSE_FINGER_ID);
  EXPECT_TRUE(s.GetMouseButtonDown(0));
  EXPECT_TRUE(s.GetMouseButton(0));
  EXPECT_TRUE(s.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(s.GetKey(KeyCode::Space));

  InputEvent move[] = {InputEvent::Mouse(T::MouseMove, 0, {120, 50})};
  s.BeginFrame(move);
  EXPECT_EQ(Phases(s), std::vector{TouchPhase::Moved});
  EXPECT_FALSE(s.GetMouseButtonDown(0));
  // The Down query is true just for the frame of the press, while GetKey stays true until the
  // release.
  EXPECT_FALSE(s.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(s.GetKey(KeyCode::Space));

  InputEvent release[] = {InputEvent::Mouse(T::MouseUp, 0, {120, 50}),
                          InputEvent::Key(false, KeyCode::Space)};
  s.BeginFrame(release);
  EXPECT_EQ(Phases(s), std::vector{TouchPhase::Ended});
  EXPECT_TRUE(s.GetMouseButtonUp(0));
  EXPECT_FALSE(s.GetMouseButton(0));
  EXPECT_TRUE(s.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(s.GetKey(KeyCode::Space));

  // Turning this off stops the mouse from making touches; the button and the pointer position are
  // still tracked.
  s.SetMouseAsTouch(false);
  InputEvent again[] = {InputEvent::Mouse(T::MouseDown, 0, {1, 1})};
  s.BeginFrame(again);
  EXPECT_TRUE(s.touches().empty());
  EXPECT_TRUE(s.GetMouseButton(0));
  EXPECT_EQ(s.mousePosition(), (Vec2{1, 1}));
}

TEST(InputState, ScreenWithoutDpiFallsBack) {
  InputState s;
  InputEvent e[] = {InputEvent::ScreenSize(800, 600, 0)};
  s.BeginFrame(e);
  EXPECT_EQ(s.screenWidth(), 800);
  EXPECT_EQ(s.screenHeight(), 600);
  EXPECT_EQ(s.dpi(), InputState::DEFAULT_DPI);
  // NaN compares false with every number, so a plain test for dpi <= 0 would let it through; it
  // has to end at the default like zero does. A width of 0 is raised to 1, which keeps divisions
  // by the screen size defined.
  InputEvent nan[] = {InputEvent::ScreenSize(0, 0, std::nanf(""))};
  s.BeginFrame(nan);
  EXPECT_EQ(s.screenWidth(), 1);
  EXPECT_EQ(s.dpi(), InputState::DEFAULT_DPI);
}

// Two fingers replayed through the engine's input step, read through the facade.
TEST(InputSystem, ScriptedTwoFingerStream) {
  eng::Engine engine;
  eng::InputSystem input(engine);
  eng::ScriptedInput script;
  // AddTouch takes the frame, the finger, its phase and its position. Frames with no entry for a
  // held finger are left out on purpose: finger 1 has none in frame 1 and is expected to be
  // Stationary there.
  script.AddTouch(0, 1, TouchPhase::Began, {100, 100})
      .AddTouch(0, 2, TouchPhase::Began, {900, 100})
      .AddTouch(1, 2, TouchPhase::Moved, {880, 120})
      .AddTouch(2, 1, TouchPhase::Ended, {100, 100})
      .AddTouch(3, 2, TouchPhase::Canceled, {880, 120});
  input.Play(script);

  struct Expect {
    std::vector<std::pair<int, TouchPhase>> touches;
  };
  // One row per engine frame. The last one is empty, as the script ends with frame 3 and a
  // cancelled finger is listed for one frame, just as a lifted one is.
  const Expect frames[] = {
      {{{1, TouchPhase::Began}, {2, TouchPhase::Began}}},
      {{{1, TouchPhase::Stationary}, {2, TouchPhase::Moved}}},
      {{{1, TouchPhase::Ended}, {2, TouchPhase::Stationary}}},
      {{{2, TouchPhase::Canceled}}},
      {{}},
  };
  for (size_t f = 0; f < std::size(frames); ++f) {
    engine.Frame();
    std::vector<std::pair<int, TouchPhase>> seen;
    for (int i = 0; i < eng::Input::touchCount(); ++i)
      seen.emplace_back(eng::Input::GetTouch(i).fingerId, eng::Input::GetTouch(i).phase);
    EXPECT_EQ(seen, frames[f].touches) << "frame " << f;
  }
  // Five frames have run for a script of four, so playback must have ended by itself.
  EXPECT_FALSE(input.isPlaying());
}

TEST(InputSystem, AdvancesOncePerFrame) {
  eng::Engine engine;
  eng::InputSystem input(engine);
  input.Push(InputEvent::Key(true, KeyCode::R));
  // The first call in a frame takes in the pushed events. Further calls in that frame, including
  // the engine's own input step, must change nothing, or the key-down edge would be lost before
  // game code reads it.
  input.OnInput();  // another system needing this frame's input asks first
  EXPECT_TRUE(eng::Input::GetKeyDown(KeyCode::R));
  input.OnInput();
  engine.Frame();  // the same frame: its input step must not clear the edge
  EXPECT_TRUE(eng::Input::GetKeyDown(KeyCode::R));
  engine.Frame();
  // The next frame does advance the state: the edge goes, and the key still counts as held because
  // no release was pushed.
  EXPECT_FALSE(eng::Input::GetKeyDown(KeyCode::R));
  EXPECT_TRUE(eng::Input::GetKey(KeyCode::R));
}

TEST(InputSystem, SdlEventsFlipYAndReleaseOnFocusLoss) {
  eng::Engine engine;
  eng::InputSystem input(engine);
  // The size is needed to turn SDL's finger positions into pixels, and a frame has to run before
  // it is in force for the events below.
  input.SetScreen(1000, 500, 0);
  engine.Frame();

  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.touchId = 7;
  down.tfinger.fingerId = 42;
  // SDL gives finger positions as fractions of the window with y running down from the top. On a
  // 1000 by 500 screen x becomes 0.25 * 1000 = 250, and y is flipped to 500 - 0.2 * 500 = 400.
  down.tfinger.x = 0.25f;
  down.tfinger.y = 0.2f;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_LEFT;
  input.FeedSdlEvent(down);
  input.FeedSdlEvent(key);
  engine.Frame();
  ASSERT_EQ(eng::Input::touchCount(), 1);
  // SDL's own finger id 42 is not passed on; the finger gets a small id, starting from 1.
  EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(eng::Input::GetTouch(0).position, (Vec2{250, 400}));
  EXPECT_TRUE(eng::Input::GetKey(KeyCode::LeftArrow));

  // A window without focus may not hear of the release, so whatever is held would stay down for
  // good. The touch ends as Canceled and not as Ended, which lets game code tell it from a real
  // lift.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.FeedSdlEvent(focus);
  engine.Frame();
  EXPECT_EQ(eng::Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(eng::Input::GetKey(KeyCode::LeftArrow));
}

TEST(ScriptedInput, ParsesJsonAndNamesTheFaultyPath) {
  auto ok = eng::ScriptedInput::FromJson(
      R"({"frames": [{"frame": 2, "touches": [{"id": 1, "phase": "Began", "x": 1, "y": 2}],
                      "keys": [{"key": "A", "down": true}], "mouse": [{"x": 3, "y": 4}]}]})",
      "script.json");
  ASSERT_TRUE(ok);
  // Frames count from 0, so a script whose last entry is for frame 2 has length 3. That frame
  // holds one touch, one key and one mouse entry, which makes three events.
  EXPECT_EQ(ok->length(), 3u);
  ASSERT_NE(ok->EventsAt(2), nullptr);
  EXPECT_EQ(ok->EventsAt(2)->size(), 3u);

  // Each pair is a faulty script and the complete line it must log: source name, JSON path of the
  // fault and what was expected there. Of the large numbers, 1e30 still fits a float while 1e39
  // and 4e38 do not, so the range has to be checked before the value is narrowed.
  const std::pair<const char*, const char*> bad[] = {
      {"{", "script.json: not valid JSON"},
      {R"({"frames": [{"frame": 0, "touches": [{"id": 1, "phase": "Down", "x": 1, "y": 2}]}]})",
       "script.json: $.frames[0].touches[0].phase: expected one of Began, Moved, Stationary, Ended, "
       "Canceled"},
      {R"({"frames": [{"frame": -1}]})",
       "script.json: $.frames[0].frame: expected a whole number from 0 to 1073741824"},
      {R"({"frames": [{"frame": 0, "keys": [{"key": "Hyper", "down": true}]}]})",
       "script.json: $.frames[0].keys[0].key: expected a key name such as \"Space\", \"A\" or \"LeftArrow\""},
      {R"({"frames": [{"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 1}]}]})",
       "script.json: $.frames[0].touches[0]: missing \"y\""},
      // Positions beyond any screen, or beyond what a float holds, are refused with the range.
      {R"({"frames": [{"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 1e30, "y": 2}]}]})",
       "script.json: $.frames[0].touches[0].x: expected a number from -1000000 to 1000000 (pixels)"},
      {R"({"frames": [{"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 1, "y": -1e39}]}]})",
       "script.json: $.frames[0].touches[0].y: expected a number from -1000000 to 1000000 (pixels)"},
      {R"({"frames": [{"frame": 0, "mouse": [{"x": 4e38, "y": 0}]}]})",
       "script.json: $.frames[0].mouse[0].x: expected a number from -1000000 to 1000000 (pixels)"},
      {R"({"frames": [{"frame": 0, "mouse": [{"x": "3", "y": 0}]}]})",
       "script.json: $.frames[0].mouse[0].x: expected a number from -1000000 to 1000000 (pixels)"},
  };
  for (auto& [text, line] : bad) {
    // A new capture for each case, so a line logged for an earlier script cannot satisfy a later
    // one.
    eng::LogCapture log;
    EXPECT_FALSE(eng::ScriptedInput::FromJson(text, "script.json")) << text;
    EXPECT_TRUE(log.Contains(line)) << (log.lines().empty() ? "(no line)" : log.lines()[0].text);
  }
}

TEST(KeyCode, ScancodesAndNames) {
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_A), KeyCode::A);
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_D), KeyCode::D);
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_9), KeyCode::Alpha9);
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_F12), KeyCode::F12);
  // A key without a counterpart in KeyCode gives None instead of a wrong neighbour.
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_CAPSLOCK), KeyCode::None);
  EXPECT_EQ(eng::KeyCodeFromScancode(SDL_SCANCODE_AC_BACK), KeyCode::Escape) << "the back gesture goes back";
  // Goes from code to name and back for each value below Count except 0. A key added without a
  // name, or with a name already in use, breaks the round trip for at least one code.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    EXPECT_EQ(eng::KeyCodeFromName(eng::KeyCodeName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
}

}  // namespace

// Script files are input: only a regular file of bounded size is read, and reading never waits.
TEST(ScriptedInput, FilesThatAreNotPlainOrTooLargeAreRefusedUnread) {
  test::TempDir dir{"brumlo-script"};
  const auto big = dir.Path() / "big.json";
  std::ofstream(big) << "{}";
  // Grows the file to one byte over the limit without writing the data, so the test exercises the
  // exact boundary at little cost.
  std::filesystem::resize_file(big, eng::ScriptedInput::MAX_FILE_BYTES + 1);
  const auto fifo = dir.Path() / "fifo.json";
  // Opening a pipe for reading normally blocks until a writer appears, and none does here. A
  // reader that opened it before checking its kind would hang the test, just as /dev/zero would
  // supply data without end.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "/dev/zero: the input script is not a regular file"},
      {fifo.string(), fifo.string() + ": the input script is not a regular file"},
      {dir.Path().string(), dir.Path().string() + ": the input script is a folder, not a file"},
      {big.string(), big.string() + ": the input script is larger than 4 MiB"},
      {(dir.Path() / "none.json").string(),
       (dir.Path() / "none.json").string() + ": the input script does not exist"},
  };
  for (const auto& [file, line] : cases) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::ScriptedInput::FromFile(file)) << file;
    EXPECT_TRUE(log.Contains(line)) << (log.lines().empty() ? "(no line)" : log.lines()[0].text);
  }
}

// As a touch screen does, the input takes at most MAX_TOUCHES fingers at once; a finger beyond them
// is not seen at all (nor its moves), and a slot freed by a lifted finger takes the next new one.
TEST(InputState, TakesAtMostTheDevicesNumberOfFingers) {
  eng::InputState state;
  std::vector<eng::InputEvent> downs;
  // All fingers go down in one frame and are taken in order of arrival, so the last one held has
  // an id equal to MAX_TOUCHES.
  for (int id = 1; id <= 100000; ++id)
    downs.push_back(eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, id, {1, 1}));
  state.BeginFrame(downs);
  ASSERT_EQ(state.touches().size(), eng::InputState::MAX_TOUCHES);
  EXPECT_EQ(state.touches().back().fingerId, static_cast<int>(eng::InputState::MAX_TOUCHES));
  std::vector<eng::InputEvent> next = {
      eng::InputEvent::Finger(eng::InputEvent::Type::FingerMove, 500, {5, 5}),
      eng::InputEvent::Finger(eng::InputEvent::Type::FingerUp, 3, {1, 1})};
  state.BeginFrame(next);
  EXPECT_EQ(state.FindTouch(500), nullptr);
  // The lifted finger is still listed as Ended in this frame, so its slot comes free with the next
  // one. The test therefore puts the new finger into a frame of its own.
  EXPECT_EQ(state.FindTouch(3)->phase, TouchPhase::Ended);
  std::vector<eng::InputEvent> later = {
      eng::InputEvent::Finger(eng::InputEvent::Type::FingerDown, 77, {2, 2})};
  state.BeginFrame(later);
  ASSERT_NE(state.FindTouch(77), nullptr);
  EXPECT_EQ(state.FindTouch(77)->phase, TouchPhase::Began);
  // One finger left and one joined, so the list is full again.
  EXPECT_EQ(state.touches().size(), eng::InputState::MAX_TOUCHES);
}

TEST(InputSystem, SdlFingersBeyondTheCapAreNotSeen) {
  eng::Engine engine;
  eng::InputSystem input(engine);
  input.SetScreen(1000, 500, 0);
  engine.Frame();
  // Builds an event for a finger in the middle of the screen; the position plays no part in what
  // is tested here.
  auto finger = [](Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    return e;
  };
  // SDL's ids start at 0 here and the engine's at 1, so SDL finger 4 is held under id 5. That is
  // the id expected to come back below.
  for (SDL_FingerID id = 0; id < 20000; ++id) input.FeedSdlEvent(finger(SDL_FINGERDOWN, id));
  engine.Frame();
  EXPECT_EQ(eng::Input::touchCount(), static_cast<int>(InputState::MAX_TOUCHES));
  input.FeedSdlEvent(finger(SDL_FINGERUP, 4));    // held: frees its slot
  // If the release of an unknown finger freed a slot or ended some other touch, the count after
  // the next press would be off.
  input.FeedSdlEvent(finger(SDL_FINGERUP, 900));  // never taken: nothing happens
  engine.Frame();
  input.FeedSdlEvent(finger(SDL_FINGERDOWN, 30000));
  engine.Frame();
  ASSERT_EQ(eng::Input::touchCount(), static_cast<int>(InputState::MAX_TOUCHES));
  // The new touch joins at the end of the list but takes over the freed id, so list order says
  // nothing about the order of ids. Game code should follow a finger by its id and not by its
  // index.
  EXPECT_EQ(eng::Input::GetTouch(static_cast<int>(InputState::MAX_TOUCHES) - 1).fingerId, 5);  // id reused
  EXPECT_EQ(eng::Input::GetTouch(static_cast<int>(InputState::MAX_TOUCHES) - 1).phase, TouchPhase::Began);
}

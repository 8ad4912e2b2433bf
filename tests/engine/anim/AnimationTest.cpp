/*
 * Plays clips on objects of a real engine and checks what they do to transforms, colours, sprites
 * and event handlers. The fixture gives each test an object with an event receiver and an
 * Animation. A test builds its clips, assigns them, steps the engine by chosen frame lengths or
 * spans of time, then reads the call log or the animated components. Animation is handed raw
 * pointers, so a test keeps its clips alive for as long as it steps the engine.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimTestSupport.h"

using animtest::Call;
using animtest::MakeClip;
using animtest::Receiver;
using eng::Animation;
using eng::AnimationClip;
using eng::WrapMode;

namespace {

struct AnimationFixture : ::testing::Test {
  // Comes before `go`, whose initialiser already uses it.
  eng::Engine engine;
  std::vector<Call> calls;
  eng::GameObject* go = engine.CreateObject("enemy");
  Receiver* receiver = nullptr;
  Animation* anim = nullptr;

  void SetUp() override {
    receiver = go->AddComponent<Receiver>();
    receiver->log = &calls;
    anim = go->AddComponent<Animation>();
  }
  // Runs frames of the given lengths; returns the clip time reached after each (their running sum).
  std::vector<double> Run(const std::vector<double>& lengths) {
    std::vector<double> ends;
    double sum = 0;
    for (double l : lengths) {
      // The length has to be set before Frame, which uses it for the step it is about to take.
      engine.virtualClock()->SetFrameLength(l);
      engine.Frame();
      sum += l;
      ends.push_back(sum);
    }
    return ends;
  }
  // The frame (frameCount during it) in which the running sum of `lengths` first reaches `t`.
  static uint64_t FrameReaching(const std::vector<double>& ends, double t) {
    // The index equals the frame number only when `ends` comes from the first Run of an engine, as
    // frames count from 0. The small tolerance absorbs rounding in the running sum.
    for (size_t i = 0; i < ends.size(); ++i)
      if (ends[i] >= t - 1e-9) return i;
    // No real frame has this number, so a time that is never reached makes the comparison fail.
    return ~0ull;
  }
};

TEST_F(AnimationFixture, EventsFireOnceEachAtTheirTimesAcrossUnevenFrames) {
  auto clip = MakeClip("Attack", 1.0f);
  animtest::AddEvent(*clip, 0, "Mark", {animtest::IntArg(0)});
  animtest::AddEvent(*clip, 0.25f, "Mark", {animtest::IntArg(1)});
  animtest::AddEvent(*clip, 0.25f, "PlaySound", {animtest::StringArg("Swing")});
  animtest::AddEvent(*clip, 0.62f, "StayOnLand",
                     {animtest::FloatArg(3.5f), animtest::FloatArg(0.1f), animtest::BoolArg(true)});
  animtest::AddEvent(*clip, 1.0f, "AnimationDone");
  anim->clip = clip.get();

  // The sums run 0.1, 0.2, 0.21, 0.23, 0.53, 0.57, 0.77, 0.87, 0.92, 0.97, 1.17, 1.47. So 0.25 is
  // reached in frame 4, 0.62 in frame 6 and 1.0 in frame 10, and the events at 0.25 must keep the
  // order they were added in.
  const std::vector<double> lengths = {0.1, 0.1, 0.01, 0.02, 0.3, 0.04, 0.2, 0.1, 0.05, 0.05, 0.2, 0.3};
  auto ends = Run(lengths);

  std::vector<Call> expected = {
      {"Mark0", FrameReaching(ends, 0.0)},
      {"Mark1", FrameReaching(ends, 0.25)},
      {"PlaySound Swing", FrameReaching(ends, 0.25)},
      {"StayOnLand 3.500000 0.100000 true", FrameReaching(ends, 0.62)},
      {"AnimationDone", FrameReaching(ends, 1.0)},
  };
  EXPECT_EQ(calls, expected);
  EXPECT_FALSE(anim->isPlaying()) << "a Once clip stops at its end";
}

TEST_F(AnimationFixture, LoopingClipFiresEveryEventOncePerLoopEndBeforeNextStart) {
  auto clip = MakeClip("Walk", 0.1f, WrapMode::Loop);
  animtest::AddEvent(*clip, 0, "Mark", {animtest::IntArg(0)});
  animtest::AddEvent(*clip, 0.05f, "Mark", {animtest::IntArg(5)});
  animtest::AddEvent(*clip, 0.1f, "Mark", {animtest::IntArg(9)});
  anim->clip = clip.get();

  // Stops short of the event at 0.05, so just the one at 0 may fire.
  Run({0.026});  // start only
  std::vector<std::string> first;
  for (auto& c : calls) first.push_back(c.what);
  EXPECT_EQ(first, (std::vector<std::string>{"Mark0"}));

  calls.clear();
  Run({0.3});  // 0.026 -> 0.326: loops 0..3 crossed
  std::vector<std::string> whats;
  for (auto& c : calls) whats.push_back(c.what);
  // Mark5 falls at 0.05, 0.15 and 0.25; Mark9 and Mark0 fall together at 0.1, 0.2 and 0.3, the end
  // of one loop before the start of the next. The next Mark5, at 0.35, lies beyond 0.326.
  EXPECT_EQ(whats, (std::vector<std::string>{"Mark5", "Mark9", "Mark0", "Mark5", "Mark9", "Mark0", "Mark5",
                                             "Mark9", "Mark0"}));
}

TEST_F(AnimationFixture, PlayByNameStopsOthersAndStatesAreListedInOrder) {
  auto idle = MakeClip("Idle", 1.0f, WrapMode::Loop);
  auto attack = MakeClip("AttackLoop", 1.0f, WrapMode::Loop);
  auto celebrate = MakeClip("Celebrate", 0.5f);
  anim->clips = {idle.get(), attack.get()};
  // Not in the list above, so it gets a state of its own behind the listed ones, at index 2.
  anim->clip = celebrate.get();
  // Without this the first frame would start the default clip, and the check that nothing is
  // playing would fail.
  anim->playAutomatically = false;
  engine.Frame();

  ASSERT_EQ(anim->stateCount(), 3);
  EXPECT_EQ(anim->GetState(0)->name(), "Idle");
  EXPECT_EQ(anim->GetState(2)->name(), "Celebrate") << "the default clip comes last when not listed";
  EXPECT_EQ(anim->GetState(3), nullptr);
  EXPECT_EQ(anim->GetState(-1), nullptr);
  EXPECT_EQ(anim->GetState("Nope"), nullptr);
  EXPECT_FALSE(anim->isPlaying());

  EXPECT_TRUE(anim->Play("Idle"));
  // Enabling a state directly stops nothing, so two clips now play at once and the next Play has
  // both to stop.
  anim->GetState("AttackLoop")->SetEnabled(true);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  EXPECT_TRUE(anim->IsPlaying("AttackLoop"));
  // Moves Idle away from time 0; otherwise the rewind check below would prove nothing.
  engine.RunFrames(3);
  EXPECT_TRUE(anim->Play());  // the default clip
  EXPECT_TRUE(anim->IsPlaying("Celebrate"));
  EXPECT_FALSE(anim->IsPlaying("Idle"));
  EXPECT_FALSE(anim->IsPlaying("AttackLoop"));
  EXPECT_EQ(anim->GetState("Idle")->time(), 0) << "a stopped state is rewound";

  eng::LogCapture log;
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_TRUE(log.ContainsPart("no clip named Nope"));
  EXPECT_TRUE(anim->IsPlaying("Celebrate")) << "a refused play changes nothing";

  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationFixture, SpeedZeroHoldsThePoseAndNormalizedTimeScrubsIt) {
  auto loop = MakeClip("AttackLoop", 2.0f, WrapMode::Loop);
  animtest::AddMoveX(*loop, 0, 10);
  animtest::AddEvent(*loop, 1.0f, "Mark", {animtest::IntArg(1)});
  anim->clip = loop.get();
  engine.Frame();  // starts playing
  auto* state = anim->GetState("AttackLoop");
  ASSERT_TRUE(state);
  state->SetSpeed(0);
  // The first frame may already have moved the object, so the pose is compared with this value and
  // not with 0.
  float held = go->transform().localPosition().x;
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, held);

  // 0.75 of 2 s is 1.5 s, and 10 units over 2 s put x at 7.5. The jump passes the event at 1.0 s.
  state->SetNormalizedTime(0.75f);
  engine.Frame();
  EXPECT_NEAR(go->transform().localPosition().x, 7.5f, 1e-4f) << "a scrub shows at speed 0";
  EXPECT_TRUE(calls.empty()) << "a jump over an event does not fire it";
  engine.RunFrames(10);
  EXPECT_NEAR(go->transform().localPosition().x, 7.5f, 1e-4f);

  state->SetSpeed(2);
  engine.RunFrames(30);  // 0.5 s at double speed: 1.5 -> 2.5 s of clip time
  // 2.5 s wraps round to 0.5 s in the 2 s loop, a quarter of the way to 10. The tolerance of 0.2
  // is worth 0.04 s of clip time, a little more than one frame at double speed.
  EXPECT_NEAR(go->transform().localPosition().x, 2.5f, 0.2f);
}

// Colour tracks reach the sprite and line renderers: "color" tints a sprite and both ends of a line,
// "endColor" one end, and a sprite's "dissolve" fades it.
TEST_F(AnimationFixture, ColourTracksPlayOnSpritesAndLines) {
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  auto* lineObject = engine.CreateObject("Line");
  // Tracks find the line by the path "Line", which is the name of this child below the animated
  // object.
  lineObject->transform().SetParent(&go->transform());
  auto* line = lineObject->AddComponent<eng::LineRenderer>();
  auto clip = MakeClip("Tint", 1.0f, WrapMode::ClampForever);
  auto track = [](const char* path, const char* name, eng::TrackProperty p, std::vector<eng::AnimationCurve> curves) {
    eng::AnimationTrack t;
    t.path = path;
    t.name = name;
    t.property = p;
    t.curves = std::move(curves);
    return t;
  };
  using eng::AnimationCurve;
  const AnimationCurve down = AnimationCurve::Linear(0, 1, 1, 0);
  // The four curves are red, green, blue and alpha; one without keys leaves its channel as it was.
  // Each colour track here drives a different channel, so the checks can tell which track wrote
  // what.
  clip->tracks.push_back(track("", "", eng::TrackProperty::Color, {down, {}, {}, {}}));
  clip->tracks.push_back(track("Line", "", eng::TrackProperty::Color, {{}, down, {}, {}}));
  clip->tracks.push_back(track("Line", "endColor", eng::TrackProperty::Color, {{}, {}, down, {}}));
  // Names no component, unlike the "fill" track in the next test.
  clip->tracks.push_back(track("", "dissolve", eng::TrackProperty::Float, {AnimationCurve::Linear(0, 0, 1, 1)}));
  anim->clip = clip.get();

  eng::LogCapture log;
  // Halfway through the clip each falling channel is at 0.5. The tolerances of 0.03 allow for a
  // step of a frame either way.
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(sprite->color.r, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(sprite->color.g, 1) << "channels without keys are left alone";
  EXPECT_NEAR(line->startColor.g, 0.5f, 0.03f);
  EXPECT_NEAR(line->endColor.g, 0.5f, 0.03f) << "\"color\" sets both ends";
  EXPECT_NEAR(line->endColor.b, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(line->startColor.b, 1);
  EXPECT_NEAR(sprite->dissolve, 0.5f, 0.03f);
  EXPECT_FALSE(log.ContainsPart("skipped"));
}

TEST_F(AnimationFixture, TracksDriveChildrenAndRegisteredProperties) {
  auto* arm = engine.CreateObject("Arm");
  arm->transform().SetParent(&go->transform());
  auto* tint = arm->AddComponent<animtest::Tint>();
  auto* flag = engine.CreateObject("Flag");
  // Two levels down, which makes its path "Arm/Flag".
  flag->transform().SetParent(&arm->transform());

  auto clip = MakeClip("Pose", 1.0f, WrapMode::ClampForever);
  animtest::AddMoveX(*clip, 0, 4, "Arm");
  auto track = [](const char* path, eng::TrackProperty p, std::vector<eng::AnimationCurve> curves) {
    eng::AnimationTrack t;
    t.path = path;
    t.property = p;
    t.curves = std::move(curves);
    return t;
  };
  using eng::AnimationCurve;
  auto rot = track("Arm", eng::TrackProperty::Rotation, {AnimationCurve::Linear(0, 0, 1, 90)});
  auto alpha = track("Arm", eng::TrackProperty::Color, {{}, {}, {}, AnimationCurve::Linear(0, 1, 1, 0)});
  auto sprite = track("Arm", eng::TrackProperty::Sprite, {});
  // Names do not blend: arm_0 holds from 0 until arm_1 takes over at 0.5.
  sprite.names = {{0, "arm_0"}, {0.5f, "arm_1"}};
  auto fill = track("Arm", eng::TrackProperty::Float, {AnimationCurve::Linear(0, 0, 1, 1)});
  fill.component = "Tint";
  fill.name = "fill";
  // Falls from 1 to 0. The flag must still be active at 0.75 and inactive once the curve has
  // reached 0.
  auto active = track("Arm/Flag", eng::TrackProperty::Active, {AnimationCurve::Linear(0, 1, 1, 0)});
  // There is no object called Leg. The clip must report that and still play its other tracks.
  auto missing = track("Leg", eng::TrackProperty::Position, {});
  clip->tracks.insert(clip->tracks.end(), {rot, alpha, sprite, fill, active, missing});
  // Unlike the default white, these values would show if a channel without keys were overwritten.
  tint->color = eng::Color(0.2f, 0.4f, 0.6f, 1);
  anim->clip = clip.get();

  eng::LogCapture log;
  // A quarter of the clip: x 4 / 4 = 1, rotation 90 / 4 = 22.5, alpha 1 - 0.25 = 0.75 and fill
  // 0.25.
  engine.RunSeconds(0.25f);
  EXPECT_NEAR(arm->transform().localPosition().x, 1, 0.1f);
  EXPECT_NEAR(arm->transform().localRotation(), 22.5f, 2);
  EXPECT_NEAR(tint->color.a, 0.75f, 0.03f);
  EXPECT_FLOAT_EQ(tint->color.g, 0.4f) << "channels without keys are left alone";
  EXPECT_EQ(tint->sprite, "arm_0");
  EXPECT_NEAR(tint->fill, 0.25f, 0.03f);
  EXPECT_TRUE(flag->activeSelf());
  EXPECT_TRUE(log.ContainsPart("no object at path \"Leg\""));

  // 1.25 s in all, past the clip's end at 1 s, so the values must rest on their last keys.
  engine.RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(arm->transform().localPosition().x, 4);
  EXPECT_EQ(tint->sprite, "arm_1");
  EXPECT_EQ(tint->spriteWrites, 2) << "a sprite is set when it changes, not every frame";
  EXPECT_FALSE(flag->activeSelf());
  EXPECT_TRUE(anim->isPlaying()) << "ClampForever keeps playing";
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << "a missing path is reported once";
}

// Handlers that tear down what is playing them.
class Wrecker : public eng::Component {
  ENG_TYPE(Wrecker, eng::Component)
  int calls = 0;
  void Destroy() {
    // Counted first, because the component is gone once its object has been destroyed.
    ++calls;
    eng::DestroyImmediate(&gameObject());
  }
  void Switch() {
    ++calls;
    // Calls back into the Animation while it is still firing the events of the current clip.
    GetComponent<Animation>()->Play("Other");
  }
  static void Methods(eng::MethodTable<Wrecker>& m) {
    // The event name differs from the method's: clips say "Wreck", which runs Destroy.
    m.Add("Wreck", &Wrecker::Destroy);
    m.Add("Switch", &Wrecker::Switch);
  }
};

TEST_F(AnimationFixture, HandlersMayDestroyTheObjectOrSwitchClipsMidWindow) {
  auto* wrecker = go->AddComponent<Wrecker>();
  // Turns false when the component is destroyed, where the plain pointer would be left dangling.
  eng::Ref<Wrecker> ref(wrecker);
  auto switching = MakeClip("Switching", 1.0f);
  animtest::AddEvent(*switching, 0.1f, "Switch");
  animtest::AddEvent(*switching, 0.2f, "Mark", {animtest::IntArg(2)});
  auto other = MakeClip("Other", 1.0f);
  animtest::AddEvent(*other, 0, "Mark", {animtest::IntArg(7)});
  anim->clips = {switching.get(), other.get()};
  anim->clip = switching.get();
  Run({0.3});  // crosses both events of "Switching" in one frame
  EXPECT_EQ(wrecker->calls, 1);
  ASSERT_EQ(calls.size(), 0u) << "the switched-away clip's later events do not fire";
  // The event at time 0 of "Other" waits for the next frame instead of firing in the one that
  // switched.
  Run({0.01});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].what, "Mark7");

  auto wreck = MakeClip("Wreck", 0.5f);
  animtest::AddEvent(*wreck, 0.1f, "Wreck");
  // Same time as "Wreck" but added later, so it is still due when the object disappears.
  animtest::AddEvent(*wreck, 0.1f, "Mark", {animtest::IntArg(3)});
  // Added after the Animation has been running, so Play has to find a clip that was not listed at
  // the start.
  anim->clips.push_back(wreck.get());
  anim->Play("Wreck");
  // The first frame destroys the object and the second shows that the engine goes on without it.
  // From here on `go`, `anim`, `receiver` and `wrecker` must not be used.
  Run({0.2, 0.2});
  EXPECT_FALSE(ref);
  EXPECT_EQ(calls.size(), 1u) << "nothing runs on a destroyed object";
}

TEST_F(AnimationFixture, EventArgumentsArriveTypedAndEveryReceiverOnceAndMissingOnesAreReported) {
  auto* second = go->AddComponent<Receiver>();
  second->log = &calls;
  second->label = "2:";
  auto* other = engine.CreateObject("Boss");
  auto clip = MakeClip("Slam", 0.5f, WrapMode::Loop);
  eng::AnimationEventArg object;
  object.type = eng::EventArgType::Object;
  object.objectValue = other;
  animtest::AddEvent(*clip, 0.1f, "ExplosionForce",
                     {animtest::FloatArg(12), animtest::FloatArg(4.5f), animtest::IntArg(256)});
  animtest::AddEvent(*clip, 0.2f, "Target", {object});
  // Neither receiver publishes this name, so the call has nowhere to go.
  animtest::AddEvent(*clip, 0.3f, "ClaimRewardWithMultiplier", {animtest::IntArg(2)});
  anim->clip = clip.get();

  eng::LogCapture log;
  // Leaves the third loop at 0.15 s, past the event at 0.1 but short of the one at 0.2.
  engine.RunSeconds(1.15f);  // two and a bit loops
  std::vector<std::string> whats;
  for (auto& c : calls) whats.push_back(c.what);
  const std::vector<std::string> loop = {"ExplosionForce 12.000000 4.500000 256",
                                         "2:ExplosionForce 12.000000 4.500000 256", "Target Boss",
                                         "2:Target Boss"};
  std::vector<std::string> expected;
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), loop.begin(), loop.end());
  // The cut-off third loop adds only the first event, once for each of the two receivers.
  expected.insert(expected.end(), loop.begin(), loop.begin() + 2);
  EXPECT_EQ(whats, expected);
  // The event comes up twice, at 0.3 s and 0.8 s, yet only the first time is logged.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << "the missing receiver is reported once";
  EXPECT_TRUE(log.ContainsPart("ClaimRewardWithMultiplier of clip Slam has no receiver on enemy"));
}

TEST(AnimationClip, PrepareSortsEventsWorksOutTheLengthAndDropsExtraArguments) {
  // Length 0 asks Prepare to derive it.
  auto clip = MakeClip("c", 0);
  animtest::AddEvent(*clip, 0.7f, "B");
  animtest::AddEvent(*clip, 0.2f, "A",
                     {animtest::IntArg(1), animtest::IntArg(2), animtest::IntArg(3), animtest::IntArg(4)});
  animtest::AddMoveX(*clip, 0, 1);
  // With a length of 0 the track just added has both its keys at time 0, so it gets a curve that
  // ends at 0.5 instead.
  clip->tracks[0].curves[0] = eng::AnimationCurve::Linear(0, 0, 0.5f, 1);
  eng::LogCapture log;
  clip->Prepare();
  EXPECT_EQ(clip->events[0].method, "A");
  // The later of the last event at 0.7 and the last key at 0.5.
  EXPECT_FLOAT_EQ(clip->length, 0.7f);
  // Event "A" was added second but is first after sorting; of its four arguments three are kept.
  EXPECT_EQ(clip->events[0].args.size(), 3u);
  EXPECT_TRUE(log.ContainsPart("has 4 arguments"));
}

}  // namespace

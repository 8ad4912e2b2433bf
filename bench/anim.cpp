// Per-frame cost of the animation step: 1,000 running tweens, 200 animated objects (half keyframed
// players, half state machines, each with a two-track looping clip and a key-frame event), and both.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

// The receiver of the clips' events. The name "Step" given to the method table has to match the
// event name in Content::Fill, which refers to the method by that string.
class Footstep : public eng::Component {
  ENG_TYPE(Footstep, eng::Component)
  int steps = 0;
  void Step() { ++steps; }
  static void Methods(eng::MethodTable<Footstep>& m) { m.Add("Step", &Footstep::Step); }
};

// Clips and controller shared by all animated objects of one benchmark. The controller's states
// and the components hold plain pointers into it, so it has to stay alive and in place while
// frames run.
struct Content {
  std::unique_ptr<eng::AnimationClip> walk = std::make_unique<eng::AnimationClip>();
  std::unique_ptr<eng::AnimationClip> run = std::make_unique<eng::AnimationClip>();
  eng::AnimatorController controller;

  static void Fill(eng::AnimationClip& c, const char* name, float length) {
    c.name = name;
    c.length = length;
    c.wrapMode = eng::WrapMode::Loop;
    eng::AnimationTrack pos;
    pos.property = eng::TrackProperty::Position;
    pos.curves = {eng::AnimationCurve::EaseInOut(0, 0, length, 1),
                  eng::AnimationCurve::Linear(0, 0, length, 2)};
    // Adds a middle key to the first position curve, so it goes from 0 up to 2 at half time and
    // back to 1 at the end. The event below falls on the same moment: 0.5 for Walk, 0.3 for Run.
    pos.curves[0].AddKey(length / 2, 2);
    eng::AnimationTrack rot;
    rot.property = eng::TrackProperty::Rotation;
    rot.curves = {eng::AnimationCurve::Linear(0, 0, length, 360)};
    c.tracks = {pos, rot};
    c.events = {{length / 2, "Step", {}}};
    c.Prepare();
  }
  Content() {
    Fill(*walk, "Walk", 1.0f);
    Fill(*run, "Run", 0.6f);
    controller.name = "Mover";
    controller.parameters = {{"Fast", eng::AnimatorParameterType::Bool}};
    // The two conditions are opposites on one parameter, so a machine whose "Fast" stays put
    // settles in one state instead of switching back and forth.
    eng::AnimatorTransition toRun{"Run", {{"Fast", eng::AnimatorConditionMode::If, 0}}};
    eng::AnimatorTransition toWalk{"Walk", {{"Fast", eng::AnimatorConditionMode::IfNot, 0}}};
    controller.states = {{"Walk", walk.get(), 1, {toRun}}, {"Run", run.get(), 1, {toWalk}}};
    controller.Resolve();
  }
};

// Even indices get a keyframed player, odd ones a state machine. Among the odd ones, i % 4 == 1
// sets "Fast", so 1, 5, 9 head for Run and 3, 7, 11 stay in Walk. A count of 200 gives 100 players
// and 50 machines of each sort.
void AddAnimated(eng::Engine& engine, Content& content, int count) {
  for (int i = 0; i < count; ++i) {
    auto* go = engine.CreateObject("animated");
    go->AddComponent<Footstep>();
    if (i % 2 == 0) {
      go->AddComponent<eng::Animation>()->clip = content.walk.get();
    } else {
      auto* a = go->AddComponent<eng::Animator>();
      a->controller = &content.controller;
      a->SetBool("Fast", i % 4 == 1);
    }
  }
}

void AddTweens(eng::Engine& engine, std::vector<float>& values, int count) {
  // Sized once, before any tween is made, because the lambdas below keep pointers to elements;
  // growing the vector later would leave them dangling.
  values.assign(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      auto* go = engine.CreateObject("tweened");
      // Durations differ slightly, from 1.0 at i = 0 to 1.998 at i = 998, so the moves do not all
      // turn round in the same frame.
      eng::Tweens::Move(*go, {float(i), 5}, 1.0f + 0.001f * float(i)).SetLoops(-1, eng::LoopType::Yoyo);
    } else {
      float* v = &values[static_cast<size_t>(i)];
      eng::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f)
          .SetEase(eng::Ease::InOutSine)
          .SetLoops(-1, eng::LoopType::Restart);
    }
  }
}

void BM_Frame1000Tweens(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  std::vector<float> values;
  AddTweens(engine, values, 1000);
  // Two frames run untimed, which keeps the work of the first frames out of the figure.
  engine.RunFrames(2);
  for (auto _ : state) engine.Frame();
  state.SetLabel("500 transform moves + 500 float tweens, endless loops");
}
BENCHMARK(BM_Frame1000Tweens)->Unit(benchmark::kMicrosecond);

void BM_Frame200AnimatedObjects(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  Content content;
  AddAnimated(engine, content, 200);
  engine.RunFrames(2);
  for (auto _ : state) engine.Frame();
  state.SetLabel("100 keyframed players + 100 state machines, 2 tracks and 1 event each");
}
BENCHMARK(BM_Frame200AnimatedObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameTweensAndAnimatedObjects(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  Content content;
  std::vector<float> values;
  AddTweens(engine, values, 1000);
  AddAnimated(engine, content, 200);
  engine.RunFrames(2);
  for (auto _ : state) engine.Frame();
  state.SetLabel("1,000 tweens + 200 animated objects");
}
BENCHMARK(BM_FrameTweensAndAnimatedObjects)->Unit(benchmark::kMicrosecond);

// The same objects without animation: what the frame costs before the animation step.
void BM_FrameBaseline700Objects(benchmark::State& state) {
  eng::Debug::SetConsoleEnabled(false);
  eng::Engine engine;
  // 700 matches the combined benchmark above: 500 objects moved by tweens plus 200 animated ones.
  // The other 500 tweens drive plain floats and create no object.
  for (int i = 0; i < 700; ++i) engine.CreateObject("still")->AddComponent<Footstep>();
  engine.RunFrames(2);
  for (auto _ : state) engine.Frame();
  state.SetLabel("700 objects, no animation");
}
BENCHMARK(BM_FrameBaseline700Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

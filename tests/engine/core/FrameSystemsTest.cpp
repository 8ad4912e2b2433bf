// The frame's walks of the system list: a system added or removed from inside any step's hook
// (input, physics step, animate, draw, end of frame, a layer change) takes effect safely.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using Lines = std::vector<std::string>;

enum class Step { Input, PhysicsStep, Animate, Draw, EndFrame, LayerChanged };

const char* StepName(Step s) {
  switch (s) {
    case Step::Input: return "input";
    case Step::PhysicsStep: return "physics";
    case Step::Animate: return "animate";
    case Step::Draw: return "draw";
    case Step::EndFrame: return "end";
    case Step::LayerChanged: return "layer";
  }
  return "?";
}

// The frame's steps in order; every frame here has exactly one physics step (frame = fixed step).
const Step FRAME_STEPS[] = {Step::Input, Step::PhysicsStep, Step::Animate, Step::Draw, Step::EndFrame};

// Writes "<label>.<step>" for each hook it gets and runs `action` once, at the first `at` hook.
class RecordingSystem : public eng::EngineSystem {
 public:
  RecordingSystem(std::string label, Lines* log) : _label(std::move(label)), _log(log) {}
  Step at = Step::Input;
  std::function<void()> action;

  void OnInput() override { Hook(Step::Input); }
  void OnPhysicsStep(float) override { Hook(Step::PhysicsStep); }
  void OnAnimate() override { Hook(Step::Animate); }
  void OnDraw() override { Hook(Step::Draw); }
  void OnEndFrame() override { Hook(Step::EndFrame); }
  void OnLayerChanged(eng::GameObject&) override { Hook(Step::LayerChanged); }

 private:
  void Hook(Step s) {
    if (_log) _log->push_back(_label + "." + StepName(s));
    if (s == at && action) std::exchange(action, nullptr)();
  }
  std::string _label;
  Lines* _log;
};

// The lines `label` writes for the frame steps from `from` on (all of them when from is null).
Lines FrameLines(const std::string& label, const Step* from = nullptr) {
  Lines out;
  bool on = from == nullptr;
  for (Step s : FRAME_STEPS) {
    if (from && s == *from) on = true;
    if (on) out.push_back(label + "." + StepName(s));
  }
  return out;
}

Lines Only(const Lines& log, const std::string& label) {
  Lines out;
  for (auto& l : log)
    if (l.rfind(label + ".", 0) == 0) out.push_back(l);
  return out;
}

// A layer change starts its own walk of the system list; made from the animate step (by the first
// system, before the others' turn), it nests in that walk. The layer step's cases trigger it so.
class LayerFlipper : public eng::EngineSystem {
 public:
  explicit LayerFlipper(eng::GameObject* target) : _target(target) {}
  bool armed = false;
  void OnAnimate() override {
    if (std::exchange(armed, false)) _target->SetLayer(_target->layer() + 1);
  }

 private:
  eng::GameObject* _target;
};

class FrameSystems : public ::testing::TestWithParam<Step> {
 protected:
  FrameSystems() : engine(eng::EngineOptions{true, 0.02, 0}) {
    target = engine.CreateObject("target");
    flipper = &engine.AdoptSystem(std::make_unique<LayerFlipper>(target));
  }
  // Runs one frame; for the layer step, with one layer change made from inside the animate step.
  void Frame() {
    flipper->armed = GetParam() == Step::LayerChanged;
    engine.Frame();
  }
  Lines log;  // outlives the engine and its systems
  eng::Engine engine;
  eng::GameObject* target = nullptr;
  LayerFlipper* flipper = nullptr;
};

std::string PrintStep(const ::testing::TestParamInfo<Step>& info) {
  std::string n = StepName(info.param);
  n[0] = static_cast<char>(std::toupper(n[0]));
  return n;
}

INSTANTIATE_TEST_SUITE_P(EachStep, FrameSystems,
                         ::testing::Values(Step::Input, Step::PhysicsStep, Step::Animate, Step::Draw,
                                           Step::EndFrame, Step::LayerChanged),
                         PrintStep);

// Adopting many systems at once grows (and so moves) the list in the middle of the walk.
TEST_P(FrameSystems, SystemsAdoptedInAStepJoinFromTheNextStep) {
  auto& host = engine.AdoptSystem(std::make_unique<RecordingSystem>("host", &log));
  host.at = GetParam();
  RecordingSystem* added = nullptr;
  host.action = [&] {
    added = &engine.AdoptSystem(std::make_unique<RecordingSystem>("new", &log));
    for (int i = 0; i < 32; ++i) engine.AdoptSystem(std::make_unique<RecordingSystem>("filler", nullptr));
  };
  Frame();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(engine.FindSystem<RecordingSystem>(), &host);

  Lines firstFrame = Only(log, "new");
  if (GetParam() == Step::LayerChanged) {
    // Adopted inside the layer walk nested in the animate step: not called by either walk.
    const Step draw = Step::Draw;
    EXPECT_EQ(firstFrame, FrameLines("new", &draw));
  } else {
    const Step at = GetParam();
    Lines expected = FrameLines("new", &at);
    expected.erase(expected.begin());  // not in the step that adopted it
    EXPECT_EQ(firstFrame, expected);
  }

  log.clear();
  Frame();
  Lines secondFrame = Only(log, "new");
  Lines expected = FrameLines("new");
  if (GetParam() == Step::LayerChanged) expected.insert(expected.begin() + 2, "new.layer");
  EXPECT_EQ(secondFrame, expected);
}

TEST_P(FrameSystems, SystemsAddedAndRemovedByHandInAStep) {
  RecordingSystem host("host", &log), added("added", &log);
  engine.AddSystem(&host);
  host.at = GetParam();
  host.action = [&] {
    engine.AddSystem(&added);
    engine.AddSystem(&added);  // registered once
  };
  Frame();
  log.clear();
  Frame();
  EXPECT_EQ(Only(log, "added").size(), Only(log, "host").size());
  engine.RemoveSystem(&added);
  engine.RemoveSystem(&host);
  log.clear();
  Frame();
  EXPECT_TRUE(log.empty());
}

// The removed system is freed at once: calling it later in the step would read freed memory. The
// system after it still gets the step (removal does not shift the walk past it).
TEST_P(FrameSystems, SystemsRemovedInAStepAreNotCalledAgain) {
  auto host = std::make_unique<RecordingSystem>("host", &log);
  auto removed = std::make_unique<RecordingSystem>("removed", &log);
  auto after = std::make_unique<RecordingSystem>("after", &log);
  engine.AddSystem(host.get());
  engine.AddSystem(removed.get());
  engine.AddSystem(after.get());
  host->at = GetParam();
  host->action = [&] {
    engine.RemoveSystem(removed.get());
    removed.reset();
  };
  Frame();
  EXPECT_EQ(removed, nullptr);
  const Step at = GetParam() == Step::LayerChanged ? Step::Animate : GetParam();
  Lines before;
  for (Step s : FRAME_STEPS) {
    if (s == at) break;
    before.push_back(std::string("removed.") + StepName(s));
  }
  EXPECT_EQ(Only(log, "removed"), before);
  Lines expectedAfter = FrameLines("after");
  if (GetParam() == Step::LayerChanged) expectedAfter.insert(expectedAfter.begin() + 2, "after.layer");
  EXPECT_EQ(Only(log, "after"), expectedAfter);
  EXPECT_EQ(engine.FindSystem<RecordingSystem>(), host.get());
  engine.RemoveSystem(host.get());
  engine.RemoveSystem(after.get());
}

TEST_P(FrameSystems, ASystemMayRemoveItselfInAStep) {
  auto& host = engine.AdoptSystem(std::make_unique<RecordingSystem>("host", &log));
  auto& after = engine.AdoptSystem(std::make_unique<RecordingSystem>("after", &log));
  (void)after;
  host.at = GetParam();
  host.action = [&] { engine.RemoveSystem(&host); };
  Frame();
  Lines expectedAfter = FrameLines("after");
  if (GetParam() == Step::LayerChanged) expectedAfter.insert(expectedAfter.begin() + 2, "after.layer");
  EXPECT_EQ(Only(log, "after"), expectedAfter);
  log.clear();
  Frame();
  EXPECT_TRUE(Only(log, "host").empty());
  EXPECT_EQ(engine.FindSystem<RecordingSystem>(), &after);
}

// The lookup remembers its answer, but never past a change of the systems, nor into another engine
// built in the same memory.
TEST(FindSystem, AnswersFollowEveryChangeOfTheSystemsAndOfTheEngine) {
  struct Other : eng::EngineSystem {};
  RecordingSystem first("first", nullptr), second("second", nullptr);
  Other other;
  alignas(eng::Engine) unsigned char room[sizeof(eng::Engine)];
  auto* engine = new (room) eng::Engine();
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), nullptr);
  engine->AddSystem(&other);
  engine->AddSystem(&first);
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), &first);
  engine->AddSystem(&second);
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), &first);
  engine->RemoveSystem(&first);
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), &second);
  engine->RemoveSystem(&second);
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), nullptr);
  engine->AddSystem(&first);
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), &first);
  EXPECT_EQ(engine->FindSystem<Other>(), &other);
  engine->~Engine();

  engine = new (room) eng::Engine();
  EXPECT_EQ(engine->FindSystem<RecordingSystem>(), nullptr);
  EXPECT_EQ(engine->FindSystem<Other>(), nullptr);
  engine->~Engine();
}

}  // namespace

/*
 * Drives an Animator through a small state machine and checks the state it is in and the clip
 * events it fires. The fixture builds a controller over four short clips and attaches it to one
 * object, whose receiver writes the events into a shared call list. A test sets parameters or
 * plays a state, runs frames, then reads the state name and takes the calls. Parameters act when a
 * frame runs, so a state check has to follow one. The numbers assume 60 frames a second: 0.5 s is
 * 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestSupport.h"

using animtest::Call;
using animtest::MakeClip;
using eng::AnimatorConditionMode;
using eng::AnimatorParameterType;
using eng::WrapMode;

namespace {

eng::AnimatorCondition When(const std::string& p, AnimatorConditionMode m = AnimatorConditionMode::If,
                            float th = 0) {
  eng::AnimatorCondition c;
  c.parameter = p;
  c.mode = m;
  c.threshold = th;
  return c;
}
eng::AnimatorTransition To(const std::string& to, std::vector<eng::AnimatorCondition> conditions = {}) {
  eng::AnimatorTransition t;
  t.to = to;
  t.conditions = std::move(conditions);
  return t;
}
// exitTime is a fraction of the clip's length, not seconds: 1 on the 0.5 s attack means 0.5 s, and
// 0.5 on the 0.5 s charge means 0.25 s.
eng::AnimatorTransition AtExit(const std::string& to, float exitTime) {
  eng::AnimatorTransition t = To(to);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  return t;
}

// An enemy's machine: idles, charges while the target is within reach, attacks on a trigger (the
// attack clip calls the moves), returns to idle at the attack's end, dies from any state.
struct AnimatorFixture : ::testing::Test {
  eng::Engine engine;
  std::vector<Call> calls;
  // The controller's states point to these clips without owning them. Members are destroyed in
  // reverse order, so declaring the clips first lets the controller go before them.
  std::unique_ptr<eng::AnimationClip> idle = MakeClip("Idle", 1.0f, WrapMode::Loop);
  std::unique_ptr<eng::AnimationClip> charge = MakeClip("Charge", 0.5f, WrapMode::Loop);
  std::unique_ptr<eng::AnimationClip> attack = MakeClip("Attack", 0.5f);
  std::unique_ptr<eng::AnimationClip> dead = MakeClip("Dead", 1.0f);
  eng::AnimatorController controller;
  eng::GameObject* go = engine.CreateObject("enemy");
  eng::Animator* animator = nullptr;

  void SetUp() override {
    animtest::AddMoveX(*idle, 0, 1);
    animtest::AddEvent(*charge, 0.25f, "Mark", {animtest::IntArg(1)});
    animtest::AddEvent(*attack, 0, "Mark", {animtest::IntArg(2)});
    animtest::AddEvent(*attack, 0.5f, "AnimationDone");
    animtest::AddEvent(*dead, 0, "Mark", {animtest::IntArg(9)});
    controller.name = "EnemyMachine";
    // ArmourRatio starts at 1 because Idle leaves for Enraged below 0.5; a start of 0 would take
    // the machine out of Idle by itself.
    controller.parameters = {{"IsWithinReach", AnimatorParameterType::Bool},
                             {"Attack", AnimatorParameterType::Trigger},
                             {"Dead", AnimatorParameterType::Trigger},
                             {"ArmourRatio", AnimatorParameterType::Float, 1},
                             {"Phase", AnimatorParameterType::Int}};
    // The order counts: ExitTimeBelowOneFiresInEveryLoop reaches Charge as states[1]. Enraged and
    // Phase2 have no clip and no transitions of their own, so the tests leave them with Play.
    controller.states = {
        {"Idle",
         idle.get(),
         1,
         {To("Attack", {When("Attack")}), To("Charge", {When("IsWithinReach")}),
          To("Enraged", {When("ArmourRatio", AnimatorConditionMode::Less, 0.5f)}),
          To("Phase2", {When("Phase", AnimatorConditionMode::Equals, 2)})}},
        {"Charge", charge.get(), 1, {To("Idle", {When("IsWithinReach", AnimatorConditionMode::IfNot)})}},
        {"Attack", attack.get(), 1, {AtExit("Idle", 1)}},
        {"Enraged", nullptr, 1, {}},
        {"Phase2", nullptr, 1, {}},
        {"Dead", dead.get(), 1, {}},
    };
    controller.anyStateTransitions = {To("Dead", {When("Dead")})};
    controller.defaultState = "Idle";
    go->AddComponent<animtest::Receiver>()->log = &calls;
    animator = go->AddComponent<eng::Animator>();
    animator->controller = &controller;
  }
  std::string State() { return animator->currentStateInfo().name; }
  // Reading empties the list, so a check sees just the calls made since the one before.
  std::vector<std::string> Whats() {
    std::vector<std::string> w;
    for (auto& c : calls) w.push_back(c.what);
    calls.clear();
    return w;
  }
};

TEST_F(AnimatorFixture, FollowsTriggersAndExitTimesAndConsumesTriggers) {
  engine.RunFrames(5);
  EXPECT_EQ(State(), "Idle");
  animator->SetTrigger("Attack");
  engine.Frame();
  EXPECT_EQ(State(), "Attack") << "a trigger takes its transition in the frame it is set";
  EXPECT_TRUE(Whats().empty()) << "the new state's start events come with its first advance";
  engine.Frame();
  EXPECT_EQ(Whats(), (std::vector<std::string>{"Mark2"}));

  // The attack ends at 0.5 s (30 frames): its end event, then the exit-time transition, same frame.
  engine.RunFrames(28);
  EXPECT_EQ(State(), "Attack");
  // The frame that entered Attack did not advance it, so 29 frames have been played, about 0.483
  // s; this is the thirtieth and reaches 0.5 s.
  engine.Frame();
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Whats(), (std::vector<std::string>{"AnimationDone"}));
  engine.RunFrames(60);
  EXPECT_EQ(State(), "Idle") << "the trigger was used up";
}

TEST_F(AnimatorFixture, BoolFloatAndIntConditionsAndAnyStateTransitions) {
  struct Case {
    const char* what;
    std::function<void(eng::Animator&)> write;
    const char* state;
  };
  const Case cases[] = {
      {"bool", [](eng::Animator& a) { a.SetBool("IsWithinReach", true); }, "Charge"},
      {"float below threshold", [](eng::Animator& a) { a.SetFloat("ArmourRatio", 0.4f); }, "Enraged"},
      {"float not below", [](eng::Animator& a) { a.SetFloat("ArmourRatio", 0.5f); }, "Idle"},
      {"int equal", [](eng::Animator& a) { a.SetInteger("Phase", 2); }, "Phase2"},
      {"int not equal", [](eng::Animator& a) { a.SetInteger("Phase", 3); }, "Idle"},
  };
  for (const auto& c : cases) {
    // The cases share one animator, so state and parameters are put back and a frame is run with
    // them. Were IsWithinReach still true from the first case, that frame would move Idle to
    // Charge and the next case would start from the wrong state.
    animator->Play("Idle");
    animator->SetBool("IsWithinReach", false);
    animator->SetFloat("ArmourRatio", 1);
    animator->SetInteger("Phase", 0);
    engine.Frame();
    c.write(*animator);
    engine.Frame();
    EXPECT_EQ(State(), c.state) << c.what;
  }

  animator->Play("Charge");
  engine.Frame();
  animator->SetBool("IsWithinReach", false);
  engine.Frame();
  EXPECT_EQ(State(), "Idle") << "IfNot";

  animator->SetBool("IsWithinReach", true);
  // The first frame enters Charge and the other 19 advance it to about 0.317 s, past the event.
  engine.RunFrames(20);  // charging: Mark1 at 0.25 s
  Whats();
  animator->SetTrigger("Dead");
  engine.Frame();
  EXPECT_EQ(State(), "Dead") << "from any state";
  engine.RunFrames(3);
  EXPECT_EQ(Whats(), (std::vector<std::string>{"Mark9"}));
  // The machine is in Dead already; entering it afresh would fire its event at time 0 and Mark9
  // would show up again.
  animator->SetTrigger("Dead");
  engine.RunFrames(3);
  EXPECT_TRUE(Whats().empty()) << "an any-state transition does not restart its own target state";
}

TEST_F(AnimatorFixture, SpeedZeroHoldsPoseTimeEventsAndTransitions) {
  engine.RunSeconds(0.5f);
  const float x = go->transform().localPosition().x;
  const float n = animator->currentStateInfo().normalizedTime;
  animator->SetSpeed(0);
  animator->SetTrigger("Attack");
  engine.RunFrames(120);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, x);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, n);
  EXPECT_TRUE(Whats().empty());

  animator->SetSpeed(1);
  // One frame takes the transition, the second advances Attack and brings its event at time 0.
  engine.RunFrames(2);
  EXPECT_EQ(State(), "Attack") << "the trigger written while held is taken on resuming";
  EXPECT_EQ(Whats(), (std::vector<std::string>{"Mark2"}));
}

TEST_F(AnimatorFixture, ExitTimeBelowOneFiresInEveryLoop) {
  // The exit falls at 0.25 s of the 0.5 s clip, then at 0.75 s, and needs the trigger as well. The
  // change comes before Resolve and Play, so that the animator runs on the new transition.
  controller.states[1].transitions = {AtExit("Idle", 0.5f)};
  controller.states[1].transitions[0].conditions = {When("Attack")};
  controller.Resolve(true);
  animator->Play("Charge");
  engine.RunFrames(3);
  animator->SetTrigger("Attack");  // set before the first loop's half: taken there (0.25 s)
  engine.RunSeconds(0.2f);
  EXPECT_EQ(State(), "Idle");
  animator->Play("Charge");
  engine.RunSeconds(0.3f);  // past the first half without the trigger
  animator->SetTrigger("Attack");
  engine.RunSeconds(0.2f);  // 0.5 s: the loop restarts, but the half of loop 2 is at 0.75 s
  EXPECT_EQ(State(), "Charge");
  // 0.5 s and 0.3 s make 0.8 s, past the exit at 0.75 s; the trigger has been waiting since 0.3 s.
  engine.RunSeconds(0.3f);
  EXPECT_NE(State(), "Charge") << "taken at the next loop's exit time";
}

TEST_F(AnimatorFixture, UnknownParametersAndStatesAreReportedOnce) {
  eng::LogCapture log;
  animator->SetBool("IsWithinTerritory", true);
  animator->SetBool("IsWithinTerritory", false);
  animator->SetTrigger("IsWithinReach");  // a bool, not a trigger
  animator->Play("Nowhere");
  // Four calls give three warnings, since both SetBool calls name the same unknown parameter.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
  EXPECT_TRUE(log.ContainsPart("has no bool parameter \"IsWithinTerritory\""));
  EXPECT_FALSE(animator->GetBool("IsWithinTerritory"));

  eng::AnimatorController broken;
  broken.name = "Broken";
  broken.states = {{"A", nullptr, 1, {To("B"), To("A", {When("Ghost")})}}};
  broken.defaultState = "Z";
  broken.Resolve();
  EXPECT_TRUE(log.ContainsPart("transition from A to B leads to no state"));
  EXPECT_TRUE(log.ContainsPart("reads the unknown parameter Ghost"));
  EXPECT_TRUE(log.ContainsPart("the default state Z does not exist"));
  animator->controller = &broken;
  engine.RunFrames(3);
  // A is the sole state, and the animator settles there although the default state is missing.
  EXPECT_EQ(State(), "A") << "broken transitions are never taken";
}

}  // namespace

/*
 * Tests a reward ladder with two stored positions, the level reached and the level claimed, and
 * the parts that follow it: a level label, a level-up animation and a button that resets upgrades.
 * The fixture fills five steps whose rewards write to coins, a belt count, a skin and an upgrade,
 * so a test moves a position and then reads the effect from those targets. Climbing raises Changed
 * and claiming raises ClaimedRewards. Some tests write the stored positions straight into Prefs to
 * reach states that the ladder's own methods would refuse or only reach step by step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/rewards/LadderLevelText.h"
#include "game/progression/upgrades/ResetUpgradesButton.h"
#include "game/progression/rewards/RewardCharacter.h"
#include "game/progression/rewards/RewardCountedObject.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/progression/rewards/RewardUpgradeUnlock.h"
#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"
#include "game/progression/xp/XPLevelUpAnimation.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/LogTool.h"
#include "game/support/ProgressionFixture.h"

namespace {

// A five-step ladder: 10 coins per level, a skin at level 2 (and again at 4), a belt per level.
struct RewardLadderTest : test::ProgressionFixture {
  CountedObject& belt = Asset<CountedObject>("belt");
  BrumloSkin& skin = Asset<BrumloSkin>("red");
  UpgradeBrumlo& punch = Asset<UpgradeBrumlo>("PowerPunch");
  // Both ladder events land in this one list, so a test can check their order relative to each
  // other and not just their number.
  std::vector<std::string> events;

  void SetUp() override {
    ProgressionFixture::SetUp();
    SetThresholds({0, 100, 200, 300, 400});
    belt.saveId = "belt";
    skin._id = "skin_red";
    // Switched off so that Available() depends on the unlock reward; otherwise the upgrade would
    // count as available from the start.
    punch.alwaysAvailable = false;
    auto& gold = MakeReward<RewardCurrency>("gold", 10);
    gold._currency = &coins;
    auto& character = MakeReward<RewardCharacter>("character", 1);
    character._skin = &skin;
    auto& unlock = MakeReward<RewardUpgradeUnlock>("unlock", 1);
    unlock._upgrade = &punch;
    for (int i = 0; i < 5; ++i) {
      // Each step has its own belt reward with amount i. With additive off a claim sets the count
      // instead of adding to it, so claiming steps 1, 2 and 3 leaves 3 and not 6.
      auto& grade = MakeReward<RewardCountedObject>("belt" + std::to_string(i), i);
      grade._object = &belt;
      grade.additive = false;
      Step(i)._rewards = {&gold, &grade};
    }
    // These come after the loop because the loop assigns each step's whole list. The same
    // character reward goes on steps 2 and 4, which gives the lookup test a duplicate to resolve.
    Step(2)._rewards.push_back(&character);
    Step(3)._rewards.push_back(&unlock);
    Step(4)._rewards.push_back(&character);
    ladder.Changed.Add([this] { events.push_back("Changed"); });
    ladder.ClaimedRewards.Add([this] { events.push_back("ClaimedRewards"); });
  }
};

// With nothing stored both positions read 0, and equal positions mean that nothing waits. Step 0
// therefore counts as claimed although it carries rewards of its own.
TEST_F(RewardLadderTest, AFreshPlayerStandsOnTheClaimedStartLevel) {
  EXPECT_EQ(ladder.Index(), 0);
  EXPECT_EQ(ladder.OldIndex(), 0);
  EXPECT_FALSE(ladder.HasUnclaimedReward());
  EXPECT_TRUE(ladder.GetUnclaimedRewards().empty());
  EXPECT_EQ(ladder.GetCurrentData(), &Step(0));
  EXPECT_EQ(ladder.GetRewards(), Step(0)._rewards);
  EXPECT_EQ(ladder.GetNextData(), &Step(1));
  EXPECT_TRUE(ladder.HasMoreSteps());
  EXPECT_EQ(ladder.GetMaxIndex(), 4);
  EXPECT_EQ(ladder.GetTrackingId(), std::vector<std::string>{"level:reached:[VALUE]"});
}

// Each claim hands out one step, lowest first, while later steps wait.
TEST_F(RewardLadderTest, ClaimsHandOutOneStepAtATime) {
  // The earlier value is kept and put back at the end, because the flag is shared and would
  // otherwise carry over into later tests.
  const bool debug = std::exchange(LogTool::debug, true);
  ladder.ClimbAStep();
  ladder.ClimbAStep();
  EXPECT_TRUE(log.ContainsPart("level:reached  2.0"));
  // Levels 1 and 2 both wait here, yet only the list of step 1 is returned, the step right after
  // the claimed position 0.
  EXPECT_EQ(ladder.GetUnclaimedRewards(), Step(1)._rewards);
  ladder.ClaimRewards();
  EXPECT_EQ(ladder.OldIndex(), 1);
  EXPECT_EQ(coins.Amount(), 10);
  EXPECT_EQ(belt.Amount(), 1);
  EXPECT_TRUE(ladder.HasUnclaimedReward());
  // The skin sits on step 2, so the first claim must leave it alone although level 2 has already
  // been reached.
  EXPECT_FALSE(skin.IsCollected());
  ladder.ClaimRewards();
  EXPECT_EQ(eng::Prefs::GetInt("rewardladder_oldindex"), 2);
  EXPECT_EQ(coins.Amount(), 20);
  EXPECT_TRUE(skin.IsCollected());
  EXPECT_FALSE(ladder.HasUnclaimedReward());
  EXPECT_EQ(events, (std::vector<std::string>{"Changed", "Changed", "ClaimedRewards", "ClaimedRewards"}));

  ladder.ClaimRewards();  // nothing waits: warned, nothing granted
  EXPECT_EQ(coins.Amount(), 20);
  EXPECT_EQ(ladder.OldIndex(), 2);
  EXPECT_TRUE(log.ContainsPart("ClaimRewards with no unclaimed level"));
  LogTool::debug = debug;
}

TEST_F(RewardLadderTest, TheLastStepStaysPutButStillReportsTheLevel) {
  const bool debug = std::exchange(LogTool::debug, true);
  for (int i = 0; i < 4; ++i) ladder.ClimbAStep();
  // Four climbs reach index 4, the last of the five steps. Clearing the events and the log here
  // lets the checks below see the fifth call alone.
  events.clear();
  log.Clear();
  ladder.ClimbAStep();
  EXPECT_EQ(ladder.Index(), 4);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.ContainsPart("level:reached  4.0"));
  EXPECT_FALSE(ladder.HasMoreSteps());
  EXPECT_EQ(ladder.GetNextData(), nullptr);

  ladder.SetIndex(5);  // past the last step: ignored
  ladder.SetIndex(-1);
  EXPECT_EQ(eng::Prefs::GetInt("rewardladder_index"), 4);
  ladder.SetIndex(4);  // unchanged: no event
  EXPECT_TRUE(events.empty());

  // Content with fewer steps than a stored position: reads clamp, the stored value is kept.
  eng::Prefs::SetInt("rewardladder_index", 9);
  // Both keys are written directly because SetIndex ignores positions past the last step. Each is
  // clamped on its own: 9 and 12 both read as 4.
  eng::Prefs::SetInt("rewardladder_oldindex", 12);
  EXPECT_EQ(ladder.Index(), 4);
  EXPECT_EQ(ladder.OldIndex(), 4);
  EXPECT_EQ(ladder.GetCurrentData(), &Step(4));
  EXPECT_EQ(eng::Prefs::GetInt("rewardladder_index"), 9);
  LogTool::debug = debug;
}

// Once per run, the possessions of every reached level (claimed or not) are granted again in step
// order; coins never are.
TEST_F(RewardLadderTest, MakeSureRewardsAreGivenRegrantsPossessionsOnce) {
  // Only the reached position is written, so the claimed one stays 0 and steps 1 to 3 all count as
  // unclaimed.
  eng::Prefs::SetInt("rewardladder_index", 3);
  ladder.MakeSureRewardsAreGiven();
  // Steps 0 to 3 each list the 10-coin reward, so replaying everything would have given 40.
  EXPECT_EQ(coins.Amount(), 0);
  EXPECT_EQ(belt.Amount(), 3);  // the highest reached step's belt
  EXPECT_TRUE(skin.IsCollected());
  EXPECT_TRUE(punch.Available());  // step 3 is still unclaimed

  // Emptying the belt by hand makes a second grant visible: if the next call granted again, the
  // count would be back at 3.
  belt.SetAmount(0);
  ladder.MakeSureRewardsAreGiven();
  EXPECT_EQ(belt.Amount(), 0);
}

// The skin is granted by steps 2 and 4 and the answer is 2. An asset that no step grants gives -1,
// as does a null pointer, so a caller has to check for a negative result before using it as an
// index.
TEST_F(RewardLadderTest, UnlockLookupsAnswerTheFirstGrantingStep) {
  BrumloSkin& other = Asset<BrumloSkin>("blue");
  UpgradeBrumlo& attack = Asset<UpgradeBrumlo>("Attack");
  EXPECT_EQ(ladder.GetIndexThatUnlocksCharacter(&skin), 2);
  EXPECT_EQ(ladder.GetIndexThatUnlocksCharacter(&other), -1);
  EXPECT_EQ(ladder.GetIndexThatUnlocksCharacter(nullptr), -1);
  EXPECT_EQ(ladder.GetIndexThatUnlocksUpgrade(&punch), 3);
  EXPECT_EQ(ladder.GetIndexThatUnlocksUpgrade(&attack), -1);
}

// The label keeps its first template: every formatting (start, enable, claim) shows the level.
TEST_F(RewardLadderTest, LevelLabelFormatsOnClaimsWithTheTemplateItFirstRead) {
  eng::GameObject* go = engine.CreateObject("label");
  auto* label = go->AddComponent<eng::Text>();
  label->SetText("Level [VALUE] ([VALUE])");
  auto* levelText = go->AddComponent<LadderLevelText>();
  levelText->ladder = &ladder;
  levelText->text = label;
  // The label shows the index plus one, so index 4 reads as 5, and both placeholders of the
  // template are filled.
  for (int i = 0; i < 4; ++i) ladder.ClimbAStep();
  engine.Frame();
  EXPECT_EQ(label->text(), "Level 5 (5)");
  EXPECT_EQ(BrumloEvent::Instance()->level, 5);

  eng::Prefs::SetInt("rewardladder_index", 2);
  eng::Prefs::SetInt("rewardladder_oldindex", 1);
  // Toggling the object makes the label format again. If it took its current text as the template,
  // "Level 5 (5)" would hold no placeholder and the 5 would stay.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(label->text(), "Level 3 (3)");
  ladder.ClimbAStep();  // a level reached is shown once its rewards are handed out
  EXPECT_EQ(label->text(), "Level 3 (3)");
  // This claim moves the claimed position from 1 to 2 while the reached one is 3. The label shows
  // 4, so it is built from the reached index; the claimed one would have given 3.
  ladder.ClaimRewards();
  EXPECT_EQ(label->text(), "Level 4 (4)");
  EXPECT_EQ(BrumloEvent::Instance()->level, 4);

  eng::DestroyImmediate(go);
  // One level still waits (reached 3, claimed 2), so this claim does raise ClaimedRewards and
  // would call a handler the label had left behind.
  ladder.ClaimRewards();                         // no follower left to call
  EXPECT_EQ(ladder.ClaimedRewards.count(), 1u);  // the fixture's own recorder
}

// The level-up clip (the player's first state) plays when the follower starts and on every level
// change, stopping the others; it stops hearing the ladder once destroyed.
TEST_F(RewardLadderTest, LevelUpAnimationPlaysItsFirstStateOnEveryChange) {
  // The animation holds plain pointers to these locals, so the object using them is destroyed
  // before they go out of scope.
  eng::AnimationClip levelUp, idle;
  levelUp.name = "LevelUp";
  idle.name = "Idle";
  for (eng::AnimationClip* clip : {&levelUp, &idle}) clip->length = 1;
  eng::GameObject* go = engine.CreateObject("badge");
  // The object stays inactive until its fields are set, so the follower already has its ladder and
  // animation when it starts.
  go->SetActive(false);
  auto* animation = go->AddComponent<eng::Animation>();
  // The default clip differs from the entry in clips, so a follower that just played the default
  // would start Idle and fail the test.
  animation->clip = &idle;
  animation->clips = {&levelUp};
  auto* follower = go->AddComponent<XPLevelUpAnimation>();
  follower->ladder = &ladder;
  follower->_animation = animation;
  go->SetActive(true);
  engine.Frame();
  EXPECT_TRUE(animation->IsPlaying("LevelUp"));
  EXPECT_FALSE(animation->IsPlaying("Idle"));

  animation->Play("Idle");
  ladder.ClimbAStep();
  EXPECT_TRUE(animation->IsPlaying("LevelUp"));
  EXPECT_FALSE(animation->IsPlaying("Idle"));
  // Idle is started again so that a clip wrongly triggered by the unchanged index would show up.
  animation->Play("Idle");
  ladder.SetIndex(1);  // unchanged: no event, no clip
  EXPECT_FALSE(animation->IsPlaying("LevelUp"));

  eng::DestroyImmediate(go);
  // Going from 1 to 2 is a real change, so a handler left by the destroyed follower would be
  // called here.
  ladder.ClimbAStep();
  EXPECT_EQ(ladder.Changed.count(), 1u);  // the fixture's own recorder
}

TEST_F(RewardLadderTest, ResetUpgradesButtonResetsEveryUpgradeUnlessBlockedAndGivesNoLevel) {
  UpgradeTreeTemplate& tree = Asset<UpgradeTreeTemplate>("tree");
  UpgradeBrumlo& attack = Asset<UpgradeBrumlo>("Attack");
  // The null entry must be skipped without ending the walk: punch comes after it and still has to
  // raise its Reset.
  tree.upgrades = {&attack, nullptr, &punch};
  // The asset is named Attack, but its step is stored under the lower-case name, so this puts the
  // upgrade at step 3.
  eng::Prefs::SetInt("attack", 3);
  int resets = 0;
  attack.Reset.Add([&] { ++resets; });
  punch.Reset.Add([&] { ++resets; });
  eng::GameObject* go = engine.CreateObject("reset");
  auto* blocking = go->AddComponent<GameBlockingLogic>();
  auto* button = go->AddComponent<ResetUpgradesButton>();
  button->_upgrades = &tree;
  button->ladder = &ladder;
  engine.Frame();

  // While the block is held even ForceClick must not reach the upgrades.
  blocking->Block();
  button->ForceClick();
  EXPECT_EQ(ladder.Index(), 0);
  EXPECT_EQ(resets, 0);
  blocking->UnBlock();
  button->ForceClick();
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(eng::Prefs::GetInt("attack"), 0);
  button->ForceClick();
  button->ForceClick();
  EXPECT_EQ(ladder.Index(), 0) << "a press resets; it never climbs the ladder (a free level each time)";
  // Three unblocked presses times two upgrades make 6; the blocked press adds nothing.
  EXPECT_EQ(resets, 6);
}

}  // namespace

// The tutorial rules and steps on the arena from content, with steps built in the scene: they run
// one at a time in order, counted pushes complete a swipe step, the chest's reward screen opens once
// however often the chest is pushed, the seen flag is written when the tutorial ends (its scene
// load is deferred) and, after a restart, a replay drops the reward step. The tutorial scene from
// content runs every one of its steps: swipes, the dummy, power moves, the wait, the coins, the coin
// box, the boss and the chest.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include "engine/anim/Animation.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"
#include "game/economy/Currency.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/enemies/AIBossTutorial.h"
#include "game/fighters/enemies/AIChest.h"
#include "game/modes/breakers/BossBreakerTutorial.h"
#include "game/world/hazards/DestructibleBox.h"
#include "game/world/pickups/Coin.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/ui/menu/IntroData.h"
#include "game/framework/SceneLoader.h"
#include "game/modes/tutorial/HowToPlaySteps.h"
#include "game/modes/tutorial/RulesHowToPlay.h"
#include "game/ui/overlays/Overlay.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct TutorialScenario : test::ContentSceneFixture {
  // What a step's speech bubble says.
  static std::string BubbleOf(HowToPlayStep& step) {
    eng::Transform* node = step.transform().Find("UI/Bubble/Text");
    eng::Text* text = node ? node->gameObject().GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<no bubble>";
  }
  TutorialScenario() : ContentSceneFixture("brumlo-tutorial") {
    intro.id = "intro_swipe";
    eng::SceneManager::RegisterScene("TutorialNext", [](eng::Scene& s) { s.CreateObject("Next"); });
    input.SetScreen(1280, 720, 96);
  }

  // The arena with a tutorial of a swipe step (3 pushes) and a chest reward step.
  RulesHowToPlay* Start() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
    eng::GameObject* rulesObject = engine.CreateObject("Tutorial");
    rulesObject->SetActive(false);
    auto* swipeObject = engine.CreateObject("StepSwipe");
    swipe = swipeObject->AddComponent<HowToPlaySwipe>();
    eng::GameObject* startObject = engine.CreateObject("SwipeStart");
    startObject->transform().SetPosition(eng::Vec2{1, -2});
    swipe->start.Reset(startObject->AddComponent<SegmentStartPosition>());
    auto* rewardObject = engine.CreateObject("StepReward");
    reward = rewardObject->AddComponent<HowToPlayCollectReward>();
    receiver = engine.CreateObject("Chest")->AddComponent<PushForceReceiver>();
    reward->_chestPushForceReceiver.Reset(receiver);
    eng::GameObject* screen = engine.CreateObject("RewardScreen");
    screen->SetActive(false);
    screen->AddComponent<Overlay>();
    reward->_overlayBossReward.Reset(screen);
    auto* loader = rulesObject->AddComponent<SceneLoader>();
    loader->_level.name = "TutorialNext";
    loader->_function = SceneLoader::Function::None;
    auto* rules = rulesObject->AddComponent<RulesHowToPlay>();
    rules->_steps = {eng::Ref<HowToPlayStep>(swipe), eng::Ref<HowToPlayStep>(reward)};
    rules->_rewardStep.Reset(reward);
    rules->_introData = &intro;
    rulesObject->SetActive(true);
    engine.Frame();
    return rules;
  }
  void Push() { player->movement->Move(); }
  void HitChest() { receiver->ForceReceived(0, {}, 1, 1, nullptr); }

  IntroData intro;
  Player* player = nullptr;
  HowToPlaySwipe* swipe = nullptr;
  HowToPlayCollectReward* reward = nullptr;
  PushForceReceiver* receiver = nullptr;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine};
  eng::RenderSystem render{engine, eng::SoftwareDevice::Create(1280, 720, 1)};
  eng::UiOverlay overlay{ui, render};
};

TEST_F(TutorialScenario, StepsRunInOrderTheChestRewardsOnceAndTheTutorialIsMarkedSeen) {
  RulesHowToPlay* rules = Start();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(rules->CurrentStep(), swipe);
  EXPECT_FALSE(reward->gameObject().activeSelf()) << "one step at a time";
  HitChest();  // not yet its turn
  Push();
  Push();
  EXPECT_EQ(rules->CurrentStep(), swipe);
  Push();  // the third push completes the step, by a delayed call
  Push();  // a fourth counts but completes nothing more
  engine.RunFrames(2);
  EXPECT_EQ(rules->CurrentStep(), reward);
  EXPECT_FALSE(swipe->gameObject().activeSelf());
  EXPECT_EQ(reward->RewardScreensOpened(), 0);

  // The chest: only the first push counts.
  HitChest();
  HitChest();
  engine.RunSeconds(0.6f);
  HitChest();
  engine.RunSeconds(0.6f);
  EXPECT_EQ(reward->RewardScreensOpened(), 1);
  Overlay* screen = reward->OpenedOverlay();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(intro.HasSeen());
  screen->Close();
  engine.Frame();  // the completion's delayed call, then the end: the scene load is deferred
  EXPECT_TRUE(intro.HasSeen()) << "written when the tutorial ends";
  engine.RunSeconds(2);
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "TutorialNext");

  // After a restart of the game the flag is still there, and a replay drops the reward step.
  eng::Prefs::Close();
  eng::Prefs::Open(dir.Path());
  EXPECT_TRUE(intro.HasSeen());
  RulesHowToPlay* replay = Start();
  EXPECT_EQ(replay->CurrentStep(), swipe);
  for (int i = 0; i < 3; ++i) Push();
  engine.RunFrames(2);
  EXPECT_TRUE(replay->IsDone()) << "no reward step on a replay";
  EXPECT_EQ(reward->RewardScreensOpened(), 0);
}

TEST_F(TutorialScenario, ADeathMidStepBringsThePlayerBackWithTheStepsProgressKept) {
  RulesHowToPlay* rules = Start();
  ASSERT_NE(player, nullptr);
  Push();
  Push();
  player->Die();
  engine.RunSeconds(1);
  EXPECT_FALSE(player->HasDied());
  EXPECT_LT(eng::Vec2::Distance(player->transform().position2(), {1, -2}), 0.3f) << "back at the step's start";
  EXPECT_EQ(rules->CurrentStep(), swipe);
  EXPECT_EQ(swipe->_moves, 2);
  Push();
  engine.RunFrames(2);
  EXPECT_EQ(rules->CurrentStep(), reward);
}

TEST_F(TutorialScenario, TheTutorialSceneRunsEveryStepGrantsItsChestOnceAndEndsMarkedSeen) {
  eng::SecurePrefs::Open(dir.Path());
  auto* coins = content.Load<Currency>("data/economy/coins.json");
  ASSERT_NE(coins, nullptr);
  coins->SetAmount(0);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Tutorial"));
  engine.RunSeconds(1);
  auto* rules = dynamic_cast<RulesHowToPlay*>(GameRules::script());
  ASSERT_NE(rules, nullptr);
  Player* p = PlayerController::script()->GetPlayer();
  ASSERT_NE(p, nullptr);
  auto step = [&] { return rules->CurrentStep() ? rules->CurrentStep()->gameObject().name : std::string("(none)"); };
  for (const char* name : {"StepPush", "StepPowermove", "StepTimed", "StepCoins", "StepCoinsBox", "StepBoss", "StepReward"})
    EXPECT_FALSE(eng::GameObject::Find(name)) << name << " waits for its turn";
  EXPECT_EQ(step(), "StepSwipe");
  for (int i = 0; i < 3; ++i) p->movement->Move();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(step(), "StepPush");
  std::filesystem::path shots = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "modes";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(render.device()->SavePng((shots / "Tutorial.png").string()));
  auto* dummy = eng::GameObject::Find("Dummy");
  ASSERT_NE(dummy, nullptr);
  dummy->GetComponent<Creature>()->Die();
  engine.RunSeconds(1.5f);

  // Power moves: held pushes count, quick ones do not.
  ASSERT_EQ(step(), "StepPowermove");
  EXPECT_EQ(BubbleOf(*rules->CurrentStep()), localization.GetTranslation("Tutorial/Powermove"));
  Controls* controls = p->movement->controls.Get();
  ASSERT_NE(controls, nullptr);
  // Each push from the ring's middle, and the player caught again before it flies off the ring.
  auto push = [&](int heldFrames) {
    p->thisRigidbody->SetPosition({0, 0});
    p->thisRigidbody->SetVelocity({0, 0});
    controls->MoveStarted.Invoke();
    engine.RunFrames(heldFrames);
    controls->Move.Invoke();
    engine.RunSeconds(0.2f);
    ASSERT_FALSE(p->HasDied());
    p->thisRigidbody->SetPosition({0, 0});
    p->thisRigidbody->SetVelocity({0, 0});
    engine.RunSeconds(0.2f);
  };
  for (int i = 0; i < 3; ++i) push(2);
  EXPECT_EQ(step(), "StepPowermove") << "a quick push is no power move";
  for (int i = 0; i < 2; ++i) push(40);
  EXPECT_TRUE(render.device()->SavePng((shots / "TutorialPowermove.png").string()));
  EXPECT_EQ(step(), "StepPowermove");
  push(40);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(step(), "StepTimed");
  engine.RunSeconds(4);

  // The coins: the player runs over each of them.
  ASSERT_EQ(step(), "StepCoins");
  EXPECT_TRUE(render.device()->SavePng((shots / "TutorialCoins.png").string()));
  for (Coin* coin : rules->CurrentStep()->gameObject().GetComponentsInChildren<Coin>()) {
    EXPECT_NE(step(), "StepBoss") << "every coin counts";
    p->thisRigidbody->SetPosition(coin->transform().position2());
    p->thisRigidbody->SetVelocity({0, 0});
    engine.RunFrames(5);
  }
  engine.RunSeconds(0.5f);
  EXPECT_EQ(coins->Amount(), 3) << "one coin each";

  // The coin box: the first strong push breaks it open.
  ASSERT_EQ(step(), "StepCoinsBox");
  EXPECT_EQ(BubbleOf(*rules->CurrentStep()), localization.GetTranslation("Tutorial/CoinsBox"));
  auto* box = rules->CurrentStep()->gameObject().GetComponentInChildren<DestructibleBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(render.device()->SavePng((shots / "TutorialCoinsBox.png").string()));
  const eng::Ref<DestructibleBox> boxRef(box);
  box->GetComponent<PushForceReceiver>()->ForceReceived(0, {4, 0}, 1200, 1, &p->gameObject());
  engine.RunSeconds(1.5f);
  EXPECT_TRUE(!boxRef || !boxRef->gameObject().activeInHierarchy()) << "broken";
  const int beforeChest = coins->Amount();

  // The boss: a tutorial boss that charges at the player.
  ASSERT_EQ(step(), "StepBoss");
  auto* boss = rules->CurrentStep()->gameObject().GetComponentInChildren<AIBossTutorial>();
  ASSERT_NE(boss, nullptr);
  // Its introduction band plays once and ends.
  auto* bossIntro = rules->CurrentStep()->gameObject().GetComponentInChildren<BossBreakerTutorial>();
  ASSERT_NE(bossIntro, nullptr);
  int introsDone = 0;
  auto countIntro = [&] { ++introsDone; };
  bossIntro->Done.Add(countIntro);
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(render.device()->SavePng((shots / "TutorialBossIntro.png").string()));
  engine.RunSeconds(2);
  EXPECT_EQ(introsDone, 1);
  EXPECT_TRUE(render.device()->SavePng((shots / "TutorialBoss.png").string()));
  boss->Die();
  engine.RunSeconds(1.5f);

  // The chest: only the first hit counts, its screen grants once and ends the tutorial.
  ASSERT_EQ(step(), "StepReward");
  auto* chest = rules->CurrentStep()->gameObject().GetComponentInChildren<AIChest>();
  ASSERT_NE(chest, nullptr);
  auto* receiver = chest->GetComponent<PushForceReceiver>();
  receiver->ForceReceived(0, {}, 1, 1, nullptr);
  receiver->ForceReceived(0, {}, 1, 1, nullptr);
  engine.RunSeconds(0.6f);
  receiver->ForceReceived(0, {}, 1, 1, nullptr);
  auto* reward = dynamic_cast<HowToPlayCollectReward*>(rules->CurrentStep());
  ASSERT_NE(reward, nullptr);
  engine.RunSeconds(1);
  EXPECT_EQ(reward->RewardScreensOpened(), 1);
  EXPECT_TRUE(render.device()->SavePng((shots / "TutorialChest.png").string()));
  eng::Ref<RulesHowToPlay> alive(rules);
  for (int i = 0; i < 1200 && alive && !alive->IsDone(); ++i) engine.Frame();
  EXPECT_TRUE(!alive || alive->IsDone());
  const int granted = coins->Amount();
  EXPECT_GT(granted, beforeChest) << "the chest's coins";
  EXPECT_EQ(eng::Prefs::GetInt("intro_swipe"), 1);
  engine.RunSeconds(2);
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Menu") << "the finished tutorial leaves for the menu";
  EXPECT_EQ(coins->Amount(), granted) << "granted once";

  // After a restart the tutorial is seen, and a replay has no chest.
  eng::Prefs::Close();
  eng::SecurePrefs::Close();
  eng::Prefs::Open(dir.Path());
  eng::SecurePrefs::Open(dir.Path());
  EXPECT_TRUE(intro.HasSeen());
  EXPECT_EQ(coins->Amount(), granted);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Tutorial"));
  engine.RunSeconds(1);
  auto* replay = dynamic_cast<RulesHowToPlay*>(GameRules::script());
  ASSERT_NE(replay, nullptr);
  ASSERT_EQ(replay->_steps.size(), 7u) << "the chest step is dropped";
  for (const auto& s : replay->_steps) EXPECT_NE(s->gameObject().name, "StepReward");
  eng::SecurePrefs::Close();
}

}  // namespace

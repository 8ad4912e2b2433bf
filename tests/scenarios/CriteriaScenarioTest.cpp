// The criteria challenge from content with scripted fingers: the level stands frozen until the first
// touch (whose release makes no push, and a waking tap keeps no push from the next swipe), the overlay lists the criteria with their tokens filled in, a
// level is won by meeting its criteria (celebration, the default layer paused for 0.3 s) and lost by
// breaking one or by dying, and leaving before the first touch leaves the next scene running.
// The set of levels follows a win with the next level and plays a lost one again.
// In scenes of the test's own: the verdict of standing criteria does not depend on start order, and
// the don't-touch criterion fails on a contact with a listed object and lets the level be won
// without one. Screenshots go to build/screenshots/criteria/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/effects/PlayerAnimation.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/ui/buttons/ButtonCloseOverlay.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/modes/criteria/ConditionUIItem.h"
#include "game/modes/criteria/ConditionsOverlay.h"
#include "game/modes/criteria/CriteriaKill.h"
#include "game/modes/criteria/CriteriaLevels.h"
#include "game/modes/criteria/Criterias.h"
#include "game/modes/criteria/DontTouchCriteria.h"
#include "game/modes/criteria/RulesAssasin.h"
#include "game/modes/criteria/TapCriteria.h"
#include "game/world/segments/LevelSegmentAssasin.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "scenarios/ModesSceneFixture.h"

namespace {

struct CriteriaScenario : test::ModesSceneFixture {
  CriteriaScenario() : ModesSceneFixture("brumlo-criteria", "criteria") {}

  RulesAssasin* Start() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Criteria"));
    engine.RunFrames(3);
    rules = dynamic_cast<RulesAssasin*>(GameRules::script());
    player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
    if (rules && rules->levelSegment) criterias = rules->levelSegment->GetCriterias();
    return rules;
  }
  // After a game over the player takes Continue on the game-over screen and comes back to the
  // challenge, perhaps after a restart of the game.
  RulesAssasin* ContinueAndComeBack(bool restartGame = false) {
    engine.RunSeconds(1);  // the screen takes taps after half a second
    Overlay* shown = OverlayManager::script()->GetVisibleOverlayOfType<Overlay>();
    EXPECT_NE(shown, nullptr);
    auto* closer = shown ? shown->GetComponentInChildren<ButtonCloseOverlay>() : nullptr;
    EXPECT_NE(closer, nullptr) << "the game-over screen";
    if (closer) closer->ForceClick();
    engine.RunSeconds(1);
    if (shown) EXPECT_FALSE(shown->IsOpen()) << "dismissed";
    if (restartGame) {  // the game is closed and started again on the same records
      eng::Prefs::Close();
      eng::Prefs::Open(dir.Path());
    }
    return Start();
  }
  void WakeUp() {
    Tap({W / 2.0f, H / 2.0f});
    engine.RunFrames(4);
  }
  void PushOnce(float dx) {
    Swipe({W / 2.0f, H / 2.0f}, {W / 2.0f + dx, H / 2.0f + 40});
    engine.RunFrames(5);
  }
  template <class T>
  T* Criterion() const {
    for (auto& c : criterias->GetList())
      if (auto* t = dynamic_cast<T*>(c.Get())) return t;
    return nullptr;
  }
  void KillTargets() {
    for (auto& target : Criterion<CriteriaKill>()->targets)
      if (target) target->Die();
  }
  bool DefaultLayerPaused() const {
    const PauseManager* pause = PauseManager::script();
    return pause && pause->IsPaused(pause->GetDefaultLayer());
  }

  RulesAssasin* rules = nullptr;
  Player* player = nullptr;
  Criterias* criterias = nullptr;
};

// The player's celebration clip is playing.
bool Celebrating(Player& player) {
  auto* animation = player.gameObject().GetComponent<PlayerAnimation>();
  eng::Animation* moves = animation ? animation->_celebrationAnimation.Get() : nullptr;
  const eng::AnimationState* state = moves ? moves->GetState(PlayerAnimation::CELEBRATE) : nullptr;
  return state && state->playing();
}

TEST_F(CriteriaScenario, TheFirstTouchWakesTheLevelAndMeetingTheCriteriaWinsIt) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(criterias, nullptr);
  EXPECT_FALSE(Creature::Active()) << "frozen until the first touch";
  eng::GameObject* overlayRoot = eng::GameObject::Find("ConditionsOverlay");
  ASSERT_NE(overlayRoot, nullptr);
  auto* conditions = overlayRoot->GetComponentInChildren<ConditionsOverlay>();
  ASSERT_NE(conditions, nullptr);
  ASSERT_EQ(conditions->items.size(), 2u);
  EXPECT_EQ(conditions->items[0]->text->text(), "Knock Boar and its partner out");
  EXPECT_EQ(conditions->items[1]->text->text(), "Use at most 2 pushes");
  engine.RunSeconds(0.5f);
  Shot("CriteriaLevel");

  WakeUp();
  EXPECT_TRUE(Creature::Active());
  EXPECT_TRUE(rules->HasBegun());
  EXPECT_EQ(Criterion<TapCriteria>()->taps, 0) << "the waking touch makes no push";
  eng::Transform* body = player->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->localPosition().xy(), (eng::Vec2{0, 0}));
  PushOnce(120);
  EXPECT_GT(body->localPosition().xy().length(), 0.05f) << "the body swings into the push";
  PushOnce(-120);
  EXPECT_EQ(Criterion<TapCriteria>()->taps, 2);
  EXPECT_FALSE(rules->IsGameOver());
  EXPECT_FALSE(Celebrating(*player));
  KillTargets();
  EXPECT_TRUE(rules->IsGameOver());
  EXPECT_TRUE(rules->ShouldCelebrate());
  EXPECT_TRUE(Celebrating(*player)) << "the player celebrates the win";
  EXPECT_TRUE(DefaultLayerPaused()) << "the winning pause";
  engine.RunSeconds(0.35f);
  EXPECT_FALSE(DefaultLayerPaused());
}

TEST_F(CriteriaScenario, AThirdPushOrADeathLosesTheLevel) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "three pushes" : "death");
    ASSERT_NE(Start(), nullptr);
    WakeUp();
    if (way == 0) {
      for (float dx : {120.0f, -120.0f, 120.0f}) PushOnce(dx);
      EXPECT_FALSE(Criterion<TapCriteria>()->IsFulfilled());
    } else {
      player->Die();
      engine.Frame();
    }
    EXPECT_TRUE(rules->IsGameOver());
    EXPECT_FALSE(rules->ShouldCelebrate());
    EXPECT_FALSE(Celebrating(*player)) << "a lost level is not celebrated";
    KillTargets();
    EXPECT_FALSE(rules->ShouldCelebrate()) << "the game ends once";
  }
}

TEST_F(CriteriaScenario, LeavingBeforeTheFirstTouchLeavesTheNextSceneRunning) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_FALSE(Creature::Active());
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.RunFrames(2);
  EXPECT_TRUE(Creature::Active());
  for (Creature* c : Creature::LivingCreatures()) EXPECT_TRUE(c->isActive()) << c->gameObject().name;
}

TEST_F(CriteriaScenario, ASwipeThatWakesTheLevelPushesNothingInChineseToo) {
  localization.SetLanguageAndCode("", "zh-CN", false);
  ASSERT_NE(Start(), nullptr);
  engine.RunSeconds(0.5f);
  Shot("CriteriaLevel");
  PushOnce(100);
  EXPECT_TRUE(rules->HasBegun());
  EXPECT_EQ(Criterion<TapCriteria>()->taps, 0) << "the waking swipe's release";
  PushOnce(-100);
  EXPECT_EQ(Criterion<TapCriteria>()->taps, 1);
  engine.RunSeconds(0.5f);
  Shot("CriteriaPlaying");
}

// The set of levels: each is won by meeting its own criteria, a win is followed by the next level
// at the next visit, a loss plays the same level again, and the player's level survives a restart.
TEST_F(CriteriaScenario, AWonLevelIsFollowedByTheNextALostOneIsPlayedAgainAcrossARestart) {
  const struct {
    const char* level;
    std::vector<std::string> lines;
  } levels[] = {
      {"Level", {"Knock Boar and its partner out", "Use at most 2 pushes"}},
      {"Level2", {"Knock all three boars out", "Use at most 3 pushes"}},
      {"Level3", {"Knock the boar out", "Never touch the bear", "Use at most 2 pushes"}},
      {"Level4", {"Knock both bears out", "Use at most 3 pushes"}},
      {"Level5", {"Knock both boars out", "Never touch the bear", "Use at most 2 pushes"}},
  };
  auto linesShown = [] {
    std::vector<std::string> lines;
    auto* conditions = eng::GameObject::Find("ConditionsOverlay")->GetComponentInChildren<ConditionsOverlay>();
    for (auto& item : conditions->items) lines.push_back(item->text->text());
    return lines;
  };
  ASSERT_NE(Start(), nullptr);
  for (size_t i = 0; i < std::size(levels); ++i) {
    SCOPED_TRACE(levels[i].level);
    ASSERT_NE(rules, nullptr);
    auto* set = rules->GetComponent<CriteriaLevels>();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Count(), 5);
    ASSERT_NE(rules->levelSegment.Get(), nullptr);
    EXPECT_EQ(rules->levelSegment->gameObject().name, levels[i].level);
    for (auto& other : set->levels)
      EXPECT_EQ(other->gameObject().activeSelf(), other.Get() == rules->levelSegment.Get()) << "one level at a time";
    EXPECT_EQ(linesShown(), levels[i].lines);
    EXPECT_EQ(player->transform().position2().y, rules->levelSegment->GetFirstStartPosition()->transform().position2().y);
    if (i == 2) {  // lost once by touching the bear, then played again
      WakeUp();
      player->gameObject().GetComponent<PushForce>()->ForceReceived(0, {}, 1000, 1, eng::GameObject::Find("Bear"));
      EXPECT_TRUE(rules->IsGameOver());
      EXPECT_FALSE(rules->ShouldCelebrate());
      ASSERT_NE(ContinueAndComeBack(), nullptr);
      EXPECT_EQ(rules->levelSegment->gameObject().name, levels[i].level) << "a lost level again";
    }
    if (i == 4) {
      engine.RunSeconds(0.5f);
      EXPECT_FALSE(rules->IsGameOver());
      EXPECT_EQ(OverlayManager::script()->GetVisibleOverlayOfType<Overlay>(), nullptr) << "no screen left over";
      Shot("CriteriaLastLevel");
      localization.SetLanguageAndCode("", "zh-CN", false);
      ASSERT_NE(Start(), nullptr);  // a visit without a game over keeps the level
      EXPECT_EQ(rules->levelSegment->gameObject().name, levels[i].level);
      engine.RunSeconds(0.5f);
      Shot("CriteriaLastLevel");
      localization.SetLanguageAndCode("", "en", false);
      ASSERT_NE(Start(), nullptr);
    }
    WakeUp();
    PushOnce(120);
    KillTargets();
    EXPECT_TRUE(rules->IsGameOver());
    EXPECT_TRUE(rules->ShouldCelebrate()) << "won by its criteria";
    ASSERT_NE(ContinueAndComeBack(i == 1), nullptr) << "the player's level is kept across a restart";
  }
  EXPECT_EQ(rules->levelSegment->gameObject().name, "Level5") << "after the last level the last stays";

  // A stored level out of range (an edited record) plays the nearest level.
  for (const auto& [stored, expected] : {std::pair{-3, "Level"}, std::pair{99, "Level5"}}) {
    eng::Prefs::SetInt("criteria_level", stored);
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(rules->levelSegment->gameObject().name, expected) << stored;
  }
}

// A list in a scene of the test's own: standing criteria (a push limit, a don't-touch list) and a
// kill criterion, created in either order.
struct CriteriaListScene : test::ContentSceneFixture {
  CriteriaListScene() : ContentSceneFixture("brumlo-criteria-list") {}

  void Build(bool listFirst) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    player = PlayerController::script()->GetPlayer();
    eng::GameObject* holder = engine.CreateObject("Criterias");
    holder->SetActive(false);
    if (listFirst) list = holder->AddComponent<Criterias>();
    taps = holder->AddComponent<TapCriteria>();
    taps->arrowMovement.Reset(player->movement.Get());
    dontTouch = holder->AddComponent<DontTouchCriteria>();
    eng::GameObject* friendObject = engine.CreateObject("Friend");
    dontTouch->dontTouchList = {eng::Ref<eng::GameObject>(friendObject)};
    kill = holder->AddComponent<CriteriaKill>();
    target = engine.CreateObject("Target")->AddComponent<Creature>();
    kill->targets = {eng::Ref<Creature>(target)};
    if (!listFirst) list = holder->AddComponent<Criterias>();
    list->list = {eng::Ref<Criteria>(taps), eng::Ref<Criteria>(dontTouch), eng::Ref<Criteria>(kill)};
    list->Fulfilled.Add([this] { ++fulfilled; });
    list->Failed.Add([this] { ++failed; });
    holder->SetActive(true);
    engine.Frame();
  }
  void PlayerPushedBy(eng::GameObject* pusher) {
    player->gameObject().GetComponent<PushForce>()->ForceReceived(0, {}, 1000, 1, pusher);
  }

  Player* player = nullptr;
  Criterias* list = nullptr;
  TapCriteria* taps = nullptr;
  DontTouchCriteria* dontTouch = nullptr;
  CriteriaKill* kill = nullptr;
  Creature* target = nullptr;
  int fulfilled = 0, failed = 0;
};

TEST_F(CriteriaListScene, StandingCriteriaHoldWhateverTheStartOrderAndTheKillDecides) {
  for (bool listFirst : {true, false}) {
    SCOPED_TRACE(listFirst ? "list first" : "criteria first");
    fulfilled = failed = 0;
    Build(listFirst);
    EXPECT_TRUE(taps->IsFulfilled());
    EXPECT_TRUE(dontTouch->IsFulfilled());
    EXPECT_EQ(fulfilled, 0) << "a standing criterion does not complete the set";
    PlayerPushedBy(nullptr);
    PlayerPushedBy(&player->gameObject());
    EXPECT_EQ(failed, 0) << "only a listed object counts as a touch";
    target->Die();
    EXPECT_EQ(fulfilled, 1) << "the kill completes the set";
    EXPECT_EQ(failed, 0);
  }
}

TEST_F(CriteriaListScene, TouchingAListedObjectFailsTheSet) {
  Build(true);
  PlayerPushedBy(dontTouch->dontTouchList[0].Get());
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(dontTouch->IsFulfilled());
  target->Die();
  EXPECT_EQ(fulfilled, 0) << "a broken set is never fulfilled";
}

}  // namespace

namespace {

// The content check refuses a criteria segment that could never be won.
struct CountedIssues : eng::ContentIssues {
  void Report(const std::string& field, const std::string&) override { fields.push_back(field); }
  eng::ContentDatabase& database() override { std::abort(); }
  std::vector<std::string> fields;
};

TEST_F(CriteriaListScene, TheContentCheckRefusesALevelThatCannotBeWon) {
  Build(true);
  eng::GameObject* levelObject = engine.CreateObject("Level");
  auto* level = levelObject->AddComponent<LevelSegmentAssasin>();
  level->_startPositions = {eng::Ref<SegmentStartPosition>(levelObject->AddComponent<SegmentStartPosition>())};
  const struct {
    Criterias* list;
    std::vector<Criteria*> criteria;
    size_t issues;
  } cases[] = {{nullptr, {}, 1}, {list, {taps, dontTouch}, 1}, {list, {taps, kill}, 0}};
  for (const auto& c : cases) {
    if (c.list) {
      c.list->list.clear();
      for (Criteria* criterion : c.criteria) c.list->list.emplace_back(criterion);
    }
    level->_criterias.Reset(c.list);
    CountedIssues issues;
    level->ValidateContent(issues);
    EXPECT_EQ(issues.fields.size(), c.issues) << c.criteria.size() << " criteria";
    for (const std::string& field : issues.fields) EXPECT_EQ(field, "_criterias");
  }
}

}  // namespace

/*
 * Runs the match as a loop of events. OnStart hands the level collection to the randomizer and
 * waits for the join screen; OnSideAnimationDone then creates the fighters and starts the first
 * round. NewRound refills playersAlive, OnPlayerDead shrinks it, and once at most one fighter is
 * left DecideRound settles the round and either ends the game or calls NewRound again.
 * _roundDecisionPending keeps several deaths in one frame from starting several decisions.
 */
#include "game/modes/versus/RulesVersus.h"
#include "game/world/segments/LevelCollection.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/StateController.h"
#include "game/framework/utils/TarnwickExtensions.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/versus/CharacterSelector.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/props/VenueAssetsManager.h"
#include "game/world/segments/LevelRandomizerVersus.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/SegmentStartPosition.h"

void RulesVersus::Fields(eng::FieldVisitor& v) {
  v("characterSelector", characterSelector);
  v("levels", levels);
}

namespace {
Camera2DTargets* Targets() {
  Camera2D* camera = Camera2D::script();
  return camera ? camera->targets.Get() : nullptr;
}
}  // namespace

void RulesVersus::OnStart() {
  VenueRules::OnStart();
  if (SegmentCreator* creator = segmentCreator.Get()) {
    if (auto* randomizer = dynamic_cast<LevelRandomizerVersus*>(creator->levelRandomizer.Get()))
      randomizer->SetCollection(levels);
    else
      eng::Debug::LogError("RulesVersus on " + gameObject().name +
                           ": the segment creator's randomizer is no LevelRandomizerVersus");
  }
  if (!characterSelector) {
    // A join screen inside a screen template cannot be named from the scene: take the scene's one.
    std::vector<CharacterSelector*> found = eng::FindObjectsOfType<CharacterSelector>();
    if (!found.empty()) characterSelector.Reset(found.front());
  }
  if (CharacterSelector* selector = characterSelector.Get())
    selector->SideAnimationDone.Add(this, &RulesVersus::OnSideAnimationDone);
  else
    eng::Debug::LogError("RulesVersus on " + gameObject().name + " has no characterSelector: nobody can join");
}

void RulesVersus::OnDestroy() {
  VenueRules::OnDestroy();
  if (PlayerController* players = playerController.Get())
    for (Player* p : players->GetPlayers()) p->OnDead.Remove(this, &RulesVersus::OnPlayerDead);
  if (CharacterSelector* selector = characterSelector.Get())
    selector->SideAnimationDone.Remove(this, &RulesVersus::OnSideAnimationDone);
}

void RulesVersus::OnSegmentCreated(LevelSegment* segment) {
  VenueRules::OnSegmentCreated(segment);
  if (!segment) return;
  if (VenueAssetsManager* venue = VenueAssetsManager::script()) {
    // A segment without data passes on a null venue instead of keeping the previous one.
    venue->SetVenue(segment->data ? segment->data->GetVenue() : nullptr);
    venue->SetProgress(0);
  }
}

Player* RulesVersus::GetWinningPlayer() const {
  PlayerController* players = playerController.Get();
  return players ? players->GetPlayerWithHighestScore() : nullptr;
}

void RulesVersus::OnSideAnimationDone() {
  CharacterSelector* selector = characterSelector.Get();
  // Unsubscribing first makes this a one-time step: a repeated event must not create a second set
  // of fighters.
  if (selector) selector->SideAnimationDone.Remove(this, &RulesVersus::OnSideAnimationDone);
  PlayerController* players = playerController.Get();
  if (!players || !selector) {
    eng::Debug::LogError("RulesVersus on " + gameObject().name + " has no player controller to create the players");
    return;
  }
  players->CreatePlayers(selector->GetCharacterSelectorItems());
  for (Player* p : players->GetPlayers()) {
    // Versus fighters keep their full life, and a push's knock-back scales with the life the
    // receiver has lost: without this a push would only ever bounce the other off.
    if (PushForce* push = p->pushForce.Get()) {
      push->canLoseLife = false;
      push->ignoreOthersStrength = true;
    }
    p->OnDead.Add(this, &RulesVersus::OnPlayerDead);
  }
  // The fighters and their death handlers must be in place by now: ScoreboardVersus walks the
  // players when the game starts, and NewRound can only place those that exist.
  DispatchStartGame();
  NewRound();
}

// Creates two segments and puts the fighters on the second; the first one's result is not used.
// The camera targets are flushed in between and added again for each fighter, since OnPlayerDead
// has removed the losers from them.
void RulesVersus::NewRound() {
  SegmentCreator* creator = segmentCreator.Get();
  PlayerController* players = playerController.Get();
  if (!creator || !players) return;
  creator->CreateSegment();
  if (Camera2DTargets* targets = Targets()) targets->FlushTargets();
  LevelSegment* segment = creator->CreateSegment();
  // Cleared before the two returns below, so a round that cannot be set up leaves no fighters of
  // the last one in the list.
  playersAlive.clear();
  if (!segment) return;
  const std::vector<eng::Ref<SegmentStartPosition>> starts =
      TarnwickExtensions::Shuffle(segment->GetStartPositions());
  const std::vector<Player*> fighters = players->GetPlayers();
  if (starts.empty()) {
    eng::Debug::LogError("RulesVersus: segment " + segment->gameObject().name + " has no start positions");
    return;
  }
  if (starts.size() < fighters.size())
    eng::Debug::LogError("RulesVersus: segment " + segment->gameObject().name + " has " +
                         std::to_string(starts.size()) + " start positions for " +
                         std::to_string(fighters.size()) + " players; give every versus segment one per seat");
  for (size_t i = 0; i < fighters.size(); ++i) {
    Player* p = fighters[i];
    if (Camera2DTargets* targets = Targets()) targets->SetTarget(&p->gameObject(), false);
    // With fewer starts than fighters the places repeat: for 2 starts and 3 fighters, i = 2 gives
    // 2 % 2 = 0, so the third shares the first one's spot. The empty check above keeps the divisor
    // from being 0.
    const SegmentStartPosition* start = starts[i % starts.size()].Get();
    p->Resurect(start ? start->transform().position2() : eng::Vec2{}, 0.7f);
    playersAlive.emplace_back(p);
  }
  RoundStart();
}

void RulesVersus::OnPlayerDead(Creature* creature, eng::Vec2) {
  playersAlive.erase(std::remove_if(playersAlive.begin(), playersAlive.end(),
                                    [creature](const eng::Ref<Player>& p) { return !p || p.Get() == creature; }),
                     playersAlive.end());
  if (Camera2DTargets* targets = Targets()) targets->RemoveTarget(&creature->gameObject());
  // With two left, the first death leaves one and starts the decision; a second in the same frame
  // finds the flag set and only shortens the list, which DecideRound then finds empty.
  if (playersAlive.size() > 1 || _roundDecisionPending || isGameOver) return;
  _roundDecisionPending = true;
  StartRoutine(DecideRound());
}

eng::Routine RulesVersus::DecideRound() {
  // Every death of this frame has been heard by the end of it.
  co_await eng::WaitEndOfFrame();
  // Lowered before anything else, so that a later death can ask for a decision again whichever way
  // this routine ends.
  _roundDecisionPending = false;
  std::vector<Player*> survivors;
  for (auto& p : playersAlive)
    if (p && !p->HasDied()) survivors.push_back(p.Get());
  if (survivors.size() > 1) co_return;
  ++_roundsPlayed;
  if (survivors.size() == 1 && survivors.front()->scoreItem) {
    survivors.front()->scoreItem->AddToScore(1);
  } else {
    ++_draws;
  }
  // Raised after the point is added, because ScoreboardVersus works out the leader in its
  // RoundOver handler.
  RoundOver();
  Player* leader = GetWinningPlayer();
  // At most one fighter gains a point here per round, so the first to reach 5 wins, at 5 to 4 as
  // well as at 5 to 0.
  if (leader && leader->scoreItem && leader->scoreItem->GetScore() >= static_cast<float>(scoreToWin)) {
    DispatchGameOver();
    if (StateController* states = StateController::script())
      states->ChangeState(StateController::UIState::SCORE, false, true);
    co_return;
  }
  co_await PauseDefaultLayerFor(0.3f);
  NewRound();
}

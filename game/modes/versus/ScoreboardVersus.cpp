/*
 * Connects the match events to the score boards, with the touch region as the common key.
 * CountdownDone shows the boards of the regions taken, StartGame binds players to boards, and
 * RoundOver refreshes the mark of the leader. The binding has to come before the marking, which
 * compares each board's player with the leader.
 */
#include "game/modes/versus/ScoreboardVersus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/versus/CharacterSelector.h"
#include "game/modes/versus/CharacterSelectorItem.h"
#include "game/modes/versus/RulesVersus.h"
#include "game/ui/animation/UIShowHideAnimation.h"
#include "game/ui/hud/VersusScoreUpdater.h"

void ScoreboardVersus::Fields(eng::FieldVisitor& v) {
  v("rules", rules);
  v("playerController", playerController);
  v("characterSelector", characterSelector);
  v("scoreUpdaters", scoreUpdaters);
}

void ScoreboardVersus::OnCreate() {
  for (auto& board : scoreUpdaters)
    if (board) board->rules = rules;
}

void ScoreboardVersus::OnStart() {
  if (CharacterSelector* selector = characterSelector.Get())
    selector->CountdownDone.Add(this, &ScoreboardVersus::OnCountdownDone);
  if (RulesVersus* r = rules.Get()) {
    r->StartGame.Add(this, &ScoreboardVersus::OnStartGame);
    r->RoundOver.Add(this, &ScoreboardVersus::OnRoundOver);
    r->RoundStart.Add(this, &ScoreboardVersus::OnRoundStart);
  }
}

void ScoreboardVersus::OnDestroy() {
  if (CharacterSelector* selector = characterSelector.Get())
    selector->CountdownDone.Remove(this, &ScoreboardVersus::OnCountdownDone);
  if (RulesVersus* r = rules.Get()) {
    r->StartGame.Remove(this, &ScoreboardVersus::OnStartGame);
    r->RoundOver.Remove(this, &ScoreboardVersus::OnRoundOver);
    r->RoundStart.Remove(this, &ScoreboardVersus::OnRoundStart);
  }
}

// flags & ~useWith keeps the flags the board lacks. With a useWith of binary 0101, a corner of
// 0001 leaves 0000 and matches, while 0011 leaves 0010 and does not. When masks overlap, list
// order decides.
VersusScoreUpdater* ScoreboardVersus::GetScoreUpdaterByCorner(CornerTouch::Type corner) const {
  const int flags = static_cast<int>(corner);
  for (auto& board : scoreUpdaters)
    if (board && (flags & ~board->useWith) == 0) return board.Get();
  return nullptr;
}

VersusScoreUpdater* ScoreboardVersus::GetScoreUpdaterByPlayer(const Player* player) const {
  for (auto& board : scoreUpdaters)
    if (board && board->GetPlayer() == player) return board.Get();
  return nullptr;
}

void ScoreboardVersus::MarkBestPlayer() {
  Player* leader = playerController ? playerController->GetPlayerInFront() : nullptr;
  // Testing leader first matters: without it, a null leader would equal the null player of an
  // unbound board and mark it.
  for (auto& board : scoreUpdaters)
    if (board) board->SetInFront(leader && board->GetPlayer() == leader);
}

void ScoreboardVersus::OnCountdownDone() {
  CharacterSelector* selector = characterSelector.Get();
  if (!selector) return;
  std::vector<VersusScoreUpdater*> joined;
  // A region without a board adds a nullptr; the loop below skips empty boards before it searches,
  // so that entry matches nothing.
  for (CharacterSelectorItem* seat : selector->GetCharacterSelectorItems())
    if (CornerTouch* c = seat->GetControls()) joined.push_back(GetScoreUpdaterByCorner(c->type));
  for (auto& board : scoreUpdaters) {
    if (!board || std::find(joined.begin(), joined.end(), board.Get()) == joined.end()) continue;
    if (auto* animation = board->GetComponent<UIShowHideAnimation>())
      animation->Show(false, 0);
    else
      board->gameObject().SetActive(true);
  }
}

// Reads each player's region from the scheme that steers it; a player steered by other controls
// gets no board.
void ScoreboardVersus::OnStartGame() {
  if (!playerController) return;
  for (Player* p : playerController->GetPlayers()) {
    ArrowMovement* movement = p->movement.Get();
    auto* corner = movement ? dynamic_cast<CornerTouch*>(movement->controls.Get()) : nullptr;
    if (!corner) continue;
    if (VersusScoreUpdater* board = GetScoreUpdaterByCorner(corner->type)) board->SetPlayer(p);
  }
}

void ScoreboardVersus::OnRoundOver() { MarkBestPlayer(); }

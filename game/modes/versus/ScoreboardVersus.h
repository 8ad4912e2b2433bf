#pragma once
// Ties the versus score boards to the players: when the join screen is done it shows the boards of
// the joined regions, at game start it binds each player to the board of its scheme's region, and
// after every round it marks the player in the lead (nobody while the two best are level).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/controls/CornerTouch.h"

class CharacterSelector;
class Player;
class PlayerController;
class RulesVersus;
class VersusScoreUpdater;

class ScoreboardVersus : public eng::Component {
  ENG_TYPE(ScoreboardVersus, eng::Component)

  eng::Ref<RulesVersus> rules;
  eng::Ref<PlayerController> playerController;
  eng::Ref<CharacterSelector> characterSelector;
  std::vector<eng::Ref<VersusScoreUpdater>> scoreUpdaters;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The first board whose mask holds every flag of `corner`; nullptr when none does.
  VersusScoreUpdater* GetScoreUpdaterByCorner(CornerTouch::Type corner) const;
  VersusScoreUpdater* GetScoreUpdaterByPlayer(const Player* player) const;
  void MarkBestPlayer();

 private:
  void OnCountdownDone();
  void OnStartGame();
  void OnRoundOver();
  void OnRoundStart() {}
};

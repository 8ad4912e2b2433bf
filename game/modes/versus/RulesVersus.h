#pragma once
// Local versus on one screen. After the join screen has settled who plays (SideAnimationDone), one
// fighter per joined seat is created, steered by its seat's corner scheme; versus fighters lose no
// life from hits, they are out only when they leave the arena or touch a danger layer. Rounds: a
// fresh segment, the players eased onto its start positions in a new random order, RoundStart; the
// last one still in scores a point and RoundOver is raised; at `scoreToWin` points the game is over
// (game-over state, then SCORE on top), otherwise the default layer pauses 0.3 s of the rules' own
// time and the next round begins.
//
// The round is decided at the end of the frame of the death that leaves one player or none: when
// the last two go out in the same frame the round is a draw (nobody scores, RoundOver, next round),
// so a point never goes to a fighter that is out.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/VenueRules.h"

class CharacterSelector;
class Creature;
class LevelCollection;
class Player;

class RulesVersus : public VenueRules {
  ENG_TYPE(RulesVersus, VenueRules)

  static constexpr int scoreToWin = 5;

  eng::Event<> RoundStart;
  eng::Event<> RoundOver;

  // The join screen; when not set, the first one of the loaded scenes at start.
  eng::Ref<CharacterSelector> characterSelector;
  LevelCollection* levels = nullptr;
  // The fighters still in the round, rebuilt every round.
  std::vector<eng::Ref<Player>> playersAlive;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void OnSegmentCreated(LevelSegment* segment) override;

  int GetScoreToWin() const { return scoreToWin; }
  Player* GetWinningPlayer() const;
  void DispatchRoundOver() { RoundOver(); }
  // Rounds played to their end, draws included.
  int RoundsPlayed() const { return _roundsPlayed; }
  int Draws() const { return _draws; }

 private:
  void OnSideAnimationDone();
  void NewRound();
  void OnPlayerDead(Creature* creature, eng::Vec2 position);
  eng::Routine DecideRound();

  bool _roundDecisionPending = false;
  int _roundsPlayed = 0;
  int _draws = 0;
};

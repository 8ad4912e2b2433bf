#pragma once
// A single-player run tied to the player's two leaderboards. At start it reads the old all-time and
// daily bests once and follows the player's score: ScoreWasBeat when the score first passes the
// all-time best (then it stops listening), DailyScoreWasBeat when it first passes a daily best above
// 0 (not after ScoreWasBeat). Each is raised at most once per run.
//
// Game over writes the whole score (truncated toward zero) to both boards and to `score`, then runs
// the GameRules game over once; the writes run on every call.
#include "engine/core/Ref.h"
#include "game/modes/RulesSinglePlayer.h"

namespace Tarnwick::HighscoreV2 {
class NativeLeaderboard;
}
class Player;
class Stat;

class RulesSinglePlayerWithHighscore : public RulesSinglePlayer {
  ENG_TYPE(RulesSinglePlayerWithHighscore, RulesSinglePlayer)

  Tarnwick::HighscoreV2::NativeLeaderboard* leaderboard = nullptr;
  Tarnwick::HighscoreV2::NativeLeaderboard* leaderboardDaily = nullptr;
  Stat* score = nullptr;
  eng::Event<> ScoreWasBeat;
  eng::Event<> DailyScoreWasBeat;
  void Fields(eng::FieldVisitor& v);

  eng::Ref<Player> player;
  bool isNewHighscore = false;
  bool isNewDailyHighscore = false;
  int oldHighscore = 0;
  int oldDailyHighscore = 0;

  // The VenueRules start, the two old bests, the controller's player, then its score followed.
  void OnStart() override;
  void OnDestroy() override;
  void DispatchGameOver() override;

  bool IsNewHighscore() const { return isNewHighscore; }
  bool IsNewDailyHighscore() const { return isNewDailyHighscore; }
  // The player's score truncated toward zero, saturating at the int limits (0 without a player).
  int IntegerScore() const;

  // A board's answer as a whole number: truncated toward zero, saturating; NaN and an empty board
  // read 0.
  static int TruncateScore(float value);

 private:
  void OnScoreUpdate();
};

/*
 * Compares the running score with the bests read at the start and writes the result to the boards
 * at game over. OnStart reads both bests before it subscribes, so OnScoreUpdate measures against
 * fixed numbers. The flags it sets become shouldCelebrate in DispatchGameOver, which has to happen
 * before the base call, because that call opens the screens.
 */
#include "game/modes/RulesSinglePlayerWithHighscore.h"

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/Stat.h"
#include "game/online/NativeLeaderboard.h"

using Tarnwick::HighscoreV2::AbstractLeaderboard;
using Tarnwick::HighscoreV2::NativeLeaderboard;

namespace {
// One null test at the caller covers both a board that is not set and a null from Native().
AbstractLeaderboard* Board(NativeLeaderboard* native) { return native ? native->Native() : nullptr; }
}  // namespace

void RulesSinglePlayerWithHighscore::Fields(eng::FieldVisitor& v) {
  v("leaderboard", leaderboard);
  v("leaderboardDaily", leaderboardDaily);
  v("score", score);
}

int RulesSinglePlayerWithHighscore::TruncateScore(float value) {
  if (std::isnan(value)) return 0;
  // The limits are tested in double because INT_MAX has no exact float and casting an out-of-range
  // value to int is undefined. 12.9 gives 12, -3.7 gives -3 and 3e9 gives INT_MAX.
  const double t = std::trunc(static_cast<double>(value));
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(t);
}

void RulesSinglePlayerWithHighscore::OnStart() {
  RulesSinglePlayer::OnStart();
  if (AbstractLeaderboard* board = Board(leaderboard)) oldHighscore = TruncateScore(board->GetUserScore());
  if (AbstractLeaderboard* board = Board(leaderboardDaily)) oldDailyHighscore = TruncateScore(board->GetUserScore());
  // The assigned controller wins over the shared one. With neither, the player stays null, no
  // score is followed and IntegerScore gives 0.
  PlayerController* controller = playerController.Get() ? playerController.Get() : PlayerController::script();
  player.Reset(controller ? controller->GetPlayer() : nullptr);
  if (Player* p = player.Get(); p && p->scoreItem)
    p->scoreItem->ScoreUpdate.Add(this, &RulesSinglePlayerWithHighscore::OnScoreUpdate);
}

void RulesSinglePlayerWithHighscore::OnDestroy() {
  RulesSinglePlayer::OnDestroy();
  if (Player* p = player.Get(); p && p->scoreItem)
    p->scoreItem->ScoreUpdate.Remove(this, &RulesSinglePlayerWithHighscore::OnScoreUpdate);
}

void RulesSinglePlayerWithHighscore::OnScoreUpdate() {
  Player* p = player.Get();
  if (!p || !p->scoreItem) return;
  const float current = p->scoreItem->score;
  // The all-time best is tested first and ends the call. With bests of 500 and 200, a jump from
  // 150 to 600 raises only ScoreWasBeat, while 300 raises DailyScoreWasBeat and a later 501 still
  // raises ScoreWasBeat. Equalling a best does not count.
  if (!isNewHighscore && current > static_cast<float>(oldHighscore)) {
    // The flag is set and the handler removed before the event, so a listener that adds score
    // cannot raise it again.
    isNewHighscore = true;
    p->scoreItem->ScoreUpdate.Remove(this, &RulesSinglePlayerWithHighscore::OnScoreUpdate);
    ScoreWasBeat();
    return;
  }
  if (!isNewDailyHighscore && oldDailyHighscore > 0 && current > static_cast<float>(oldDailyHighscore)) {
    isNewDailyHighscore = true;
    DailyScoreWasBeat();
  }
}

int RulesSinglePlayerWithHighscore::IntegerScore() const {
  const Player* p = player.Get();
  return p && p->scoreItem ? TruncateScore(p->scoreItem->score) : 0;
}

void RulesSinglePlayerWithHighscore::DispatchGameOver() {
  eng::Debug::Log("RulesSinglePlayerWithHighscore.DispatchGameOver();");
  if (isNewHighscore || isNewDailyHighscore) shouldCelebrate = true;
  const int integerScore = IntegerScore();
  if (AbstractLeaderboard* board = Board(leaderboard)) board->SetUserScore(static_cast<float>(integerScore));
  if (AbstractLeaderboard* board = Board(leaderboardDaily)) board->SetUserScore(static_cast<float>(integerScore));
  if (score) score->SetAmount(static_cast<float>(integerScore));
  RulesSinglePlayer::DispatchGameOver();
}

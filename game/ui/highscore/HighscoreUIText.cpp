/*
 * Keeps a score text in step with a board. OnStart subscribes UpdateToScore to new bests and
 * reloads alike, then calls it once for what the board already holds. _board remembers the
 * subscribed board, so OnDestroy detaches from that same one.
 */
#include "game/ui/highscore/HighscoreUIText.h"

#include "game/online/NativeLeaderboard.h"

void HighscoreUIText::OnStart() {
  _board.Reset(_leaderboard ? _leaderboard->Native() : nullptr);
  if (auto* board = _board.Get()) {
    board->NewHighscore.Add(this, &HighscoreUIText::UpdateToScore);
    board->LeaderboardReloaded.Add(this, &HighscoreUIText::UpdateToScore);
  }
  UpdateToScore();
}

void HighscoreUIText::OnDestroy() {
  if (auto* board = _board.Get()) {
    board->NewHighscore.Remove(this, &HighscoreUIText::UpdateToScore);
    board->LeaderboardReloaded.Remove(this, &HighscoreUIText::UpdateToScore);
  }
}

void HighscoreUIText::UpdateToScore() {
  auto* board = _board.Get();
  if (!board) return;
  // The preloader is only ever hidden here, and the text below is written even while the board is
  // not ready.
  if (board->IsReady())
    if (eng::GameObject* preloader = _preloaderGfx.Get()) preloader->SetActive(false);
  // A lower-is-better board without a best holds its "no score" value: never shown as a score.
  const bool none = board->scoreType == Tarnwick::HighscoreV2::AbstractLeaderboard::TYPE::LOWER_IS_BETTER &&
                    !board->HasUserScore();
  if (eng::Text* text = _text.Get()) text->SetText(none ? std::string(NO_SCORE_TEXT) : board->GetWellFormattedUserScore());
}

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
  if (board->IsReady())
    if (eng::GameObject* preloader = _preloaderGfx.Get()) preloader->SetActive(false);
  if (eng::Text* text = _text.Get()) text->SetText(board->GetWellFormattedUserScore());
}

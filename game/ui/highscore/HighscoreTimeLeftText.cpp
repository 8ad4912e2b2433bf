/*
 * Ties a repeating routine to the enabled state: OnEnable starts it, OnDisable stops it through
 * its handle, and Tick rewrites the text on each pass.
 */
#include "game/ui/highscore/HighscoreTimeLeftText.h"

#include "game/online/NativeLeaderboard.h"

void HighscoreTimeLeftText::OnCreate() {
  if (!text) text = GetComponent<eng::Text>();
  if (eng::Text* t = text.Get()) _startText = t->text();
}

void HighscoreTimeLeftText::OnEnable() {
  if (eng::Text* t = text.Get()) t->SetText("-");
  _tick = StartRoutine(Tick());
}

void HighscoreTimeLeftText::OnDisable() {
  if (_tick) StopRoutine(_tick);
  _tick = {};
}

eng::Routine HighscoreTimeLeftText::Tick() {
  while (true) {
    // Looked up again on every pass, so a board that appears later is picked up; until then the
    // text is left alone.
    auto* board = leaderboard ? leaderboard->Native() : nullptr;
    if (board)
      if (eng::Text* t = text.Get()) t->SetText(board->GetTimeToNextReset());
    co_await eng::WaitSeconds(TICK_SECONDS);
  }
}

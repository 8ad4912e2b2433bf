/*
 * Listens to a board's reloads and to language changes and sends both through UpdateScore, which
 * rereads the player's entry and rebuilds the whole text from the template. OnStart keeps the
 * board it subscribed to in _board, and the later methods use that reference instead of asking the
 * leaderboard again.
 */
#include "game/ui/highscore/DailyRankText.h"

#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/StringUtils.h"
#include "game/online/NativeLeaderboard.h"

void DailyRankText::OnStart() {
  if (eng::Text* t = text.Get()) t->SetText("-");
  _board.Reset(leaderboard ? leaderboard->Native() : nullptr);
  if (auto* board = _board.Get()) board->LeaderboardReloaded.Add(this, &DailyRankText::UpdateScore);
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
  UpdateScore();
}

void DailyRankText::OnDestroy() {
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
  if (auto* board = _board.Get()) board->LeaderboardReloaded.Remove(this, &DailyRankText::UpdateScore);
}

std::string DailyRankText::TemplateFor(const std::string& templateText) {
  if (templateText.find("GLOBAL") != std::string::npos) return Tarnwick::Utils::StringUtils::TranslateOrMark("Highscore/GlobalRank");
  if (templateText.find("DAILY") != std::string::npos) return Tarnwick::Utils::StringUtils::TranslateOrMark("Highscore/DailyRank");
  return templateText;
}

void DailyRankText::UpdateScore() {
  auto* board = _board.Get();
  auto user = board ? board->GetUserEntry() : nullptr;
  // Without an entry the current text stays: the dash at first, later the last rank shown.
  if (!user) return;
  // Positions count from 0, so position 0 reads as rank 1; widening first keeps the + 1 from
  // overflowing an int.
  const long long rank = static_cast<long long>(user->position) + 1;
  if (eng::Text* t = text.Get()) t->SetText(Tarnwick::Utils::StringUtils::ReplaceAll(TemplateFor(templateText), "[VALUE]", std::to_string(rank)));
}

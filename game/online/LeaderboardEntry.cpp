/*
 * Formats a row's score with the board's formatter, or in the general format once the handle no
 * longer finds one, as for a row that outlives its board.
 */
#include "game/online/LeaderboardEntry.h"

#include "game/framework/utils/TextCulture.h"

namespace Tarnwick::HighscoreV2 {

std::string LeaderboardEntry::GetWellFormattedScore() const {
  if (const ScoreFormatter* formatter = _formatter.Get()) return formatter->GetWellFormatted(score);
  return TextCulture::FormatGeneral(score);
}

}  // namespace Tarnwick::HighscoreV2

#pragma once
// One row of a leaderboard: a player's score and 0-based rank (-1 until known), formatted by the
// owning board's formatter. Rows are owned by their board and handed out as shared handles, so a
// row kept by a list survives the board's next reload (as a row of no board).
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/online/LeaderboardProfile.h"
#include "game/online/ScoreFormatter.h"

namespace Tarnwick::HighscoreV2 {

class LeaderboardEntry {
 public:
  LeaderboardEntry(std::shared_ptr<LeaderboardProfile> profile, ScoreFormatter* formatter)
      : profile(std::move(profile)), _formatter(formatter) {}

  float score = 0;
  int position = -1;
  std::shared_ptr<LeaderboardProfile> profile;

  // The base general format when the board has no formatter.
  std::string GetWellFormattedScore() const;

 private:
  eng::Ref<ScoreFormatter> _formatter;
};

}  // namespace Tarnwick::HighscoreV2

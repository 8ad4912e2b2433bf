/*
 * Keeps the first non-empty avatar address a profile is given, and returns the profile so that
 * setters can be chained.
 */
#include "game/online/LeaderboardProfile.h"

namespace Tarnwick::HighscoreV2 {

LeaderboardProfile& LeaderboardProfile::SetImagePath(const std::string& path) {
  if (path.empty() || !_imagePath.empty()) return *this;
  _imagePath = path;
  return *this;
}

}  // namespace Tarnwick::HighscoreV2

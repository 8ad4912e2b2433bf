#pragma once
// One player as the leaderboards know him, shared by every board through the profile cache of
// AbstractLeaderboard: a name set through one board shows on all. The avatar address is taken once
// and never replaced. This build has no picture download: the address is kept (GetImagePath) and
// no drawable avatar is made, so HasSprite stays false.
#include <memory>
#include <string>

namespace Tarnwick::HighscoreV2 {

class LeaderboardProfile {
 public:
  explicit LeaderboardProfile(std::string playerId) : _playerId(std::move(playerId)) {}

  const std::string& GetPlayerId() const { return _playerId; }
  const std::string& GetUsername() const { return _username; }
  LeaderboardProfile& SetUsername(const std::string& username) {
    _username = username;
    return *this;
  }
  // Ignored for an empty path and once the profile has one.
  LeaderboardProfile& SetImagePath(const std::string& path);
  const std::string& GetImagePath() const { return _imagePath; }
  bool HasSprite() const { return _hasSprite; }

 private:
  std::string _playerId;
  std::string _username;
  std::string _imagePath;
  bool _hasSprite = false;
};

}  // namespace Tarnwick::HighscoreV2

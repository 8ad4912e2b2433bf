#pragma once
// The leaderboard that keeps only the player's local best: no rows, always ready, never reloads.
#include "game/online/AbstractLeaderboard.h"

namespace Tarnwick::HighscoreV2 {

class LocalPrefsLeaderboard : public AbstractLeaderboard {
  ENG_TYPE_NS(LocalPrefsLeaderboard, AbstractLeaderboard, "Tarnwick.HighscoreV2")

  void Init() override {}
  void Reload() override {}
  void SetUserScore(float score) override { SaveLocally(score); }
  float GetUserScore() override { return GetLocally(); }
};

}  // namespace Tarnwick::HighscoreV2

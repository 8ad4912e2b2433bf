#pragma once
// The player's best on one leaderboard, in the board's own format; refreshed whenever the board
// reloads or reports a new best. The optional preloader hides once the board is ready. A
// lower-is-better board without a best shows NO_SCORE_TEXT, never its "no score" value.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarnwick::HighscoreV2 {
class AbstractLeaderboard;
class NativeLeaderboard;
}  // namespace Tarnwick::HighscoreV2

class HighscoreUIText : public eng::Component {
  ENG_TYPE(HighscoreUIText, eng::Component)

  static constexpr const char* NO_SCORE_TEXT = "-";

  eng::Ref<eng::Text> _text;
  Tarnwick::HighscoreV2::NativeLeaderboard* _leaderboard = nullptr;
  eng::Ref<eng::GameObject> _preloaderGfx;
  void Fields(eng::FieldVisitor& v) {
    v("_text", _text);
    v("_leaderboard", _leaderboard);
    v("_preloaderGfx", _preloaderGfx);
  }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateToScore();

 private:
  eng::Ref<Tarnwick::HighscoreV2::AbstractLeaderboard> _board;
};

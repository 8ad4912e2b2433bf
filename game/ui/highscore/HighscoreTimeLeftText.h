#pragma once
// The time left until the leaderboard's daily reset: "-" when enabled, then the board's countdown at
// once and every second while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Tarnwick::HighscoreV2 {
class NativeLeaderboard;
}

class HighscoreTimeLeftText : public eng::Component {
  ENG_TYPE(HighscoreTimeLeftText, eng::Component)

  static constexpr float TICK_SECONDS = 1.0f;

  Tarnwick::HighscoreV2::NativeLeaderboard* leaderboard = nullptr;
  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v) {
    v("leaderboard", leaderboard);
    v("text", text);
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The text the component found when it was created.
  const std::string& StartText() const { return _startText; }

 private:
  eng::Routine Tick();
  std::string _startText;
  eng::RoutineHandle _tick;
};

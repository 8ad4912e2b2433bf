#pragma once
// A notification when the run beats a best: "Highscore/NewHighscore" in the all-time colour, or
// "Highscore/NewDailyHighscore" in the daily colour (the text "NULL" when the term has no
// translation), queued on the execution queue at the beat.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Notification;
class RulesSinglePlayerWithHighscore;

class HighscoreCelebrationParticles : public eng::Component {
  ENG_TYPE(HighscoreCelebrationParticles, eng::Component)

  static constexpr const char* TERM_HIGHSCORE = "Highscore/NewHighscore";
  static constexpr const char* TERM_DAILY_HIGHSCORE = "Highscore/NewDailyHighscore";

  eng::Ref<RulesSinglePlayerWithHighscore> _rules;
  eng::Ref<Notification> _notification;
  std::string icon;  // a sprite name
  eng::Color colorHighscore = eng::Color::White();
  eng::Color colorDailyHighscore = eng::Color::White();
  float showTime = 1.5f;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  // Shows the notification of an all-time (or else daily) beat at once.
  void ShowNotification(bool daily);

 private:
  void OnScoreWasBeat() { Queue(false); }
  void OnDailyScoreWasBeat() { Queue(true); }
  void Queue(bool daily);
};

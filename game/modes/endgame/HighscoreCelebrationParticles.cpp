/*
 * Announces a beaten best on screen. The two score events differ only in the daily flag, which
 * travels through Queue to ShowNotification and there picks the term and the colour. The text is
 * looked up when the notification is shown, not when the score is beaten.
 */
#include "game/modes/endgame/HighscoreCelebrationParticles.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "game/framework/ExecutionManager.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"
#include "game/ui/notifications/Notification.h"
#include "game/ui/notifications/NotificationManager.h"

void HighscoreCelebrationParticles::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_notification", _notification);
  v("icon", icon);
  v("colorHighscore", colorHighscore);
  v("colorDailyHighscore", colorDailyHighscore);
  v("showTime", showTime);
}

void HighscoreCelebrationParticles::OnStart() {
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get()) {
    rules->ScoreWasBeat.Add(this, &HighscoreCelebrationParticles::OnScoreWasBeat);
    rules->DailyScoreWasBeat.Add(this, &HighscoreCelebrationParticles::OnDailyScoreWasBeat);
  }
}

void HighscoreCelebrationParticles::OnDestroy() {
  if (RulesSinglePlayerWithHighscore* rules = _rules.Get()) {
    rules->ScoreWasBeat.Remove(this, &HighscoreCelebrationParticles::OnScoreWasBeat);
    rules->DailyScoreWasBeat.Remove(this, &HighscoreCelebrationParticles::OnDailyScoreWasBeat);
  }
}

// The flag is copied into the queued call, and the reference to this component is tested when the
// call runs, so a component destroyed in between shows nothing. Without a queue the notification
// appears immediately.
void HighscoreCelebrationParticles::Queue(bool daily) {
  eng::Ref<HighscoreCelebrationParticles> self(this);
  if (ExecutionManager* queue = ExecutionManager::script())
    queue->ExecuteWhenReady([self, daily] {
      if (self) self->ShowNotification(daily);
    });
  else
    ShowNotification(daily);
}

void HighscoreCelebrationParticles::ShowNotification(bool daily) {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  // No localization at all and a term without a translation both end as an empty string, so one
  // test below covers the two cases.
  std::string text = texts ? texts->GetTranslation(daily ? TERM_DAILY_HIGHSCORE : TERM_HIGHSCORE) : std::string();
  if (text.empty()) text = "NULL";
  NotificationManager* manager = NotificationManager::script();
  // A scene without a manager is tolerated: it is logged as plain information and the notification
  // is dropped.
  if (!manager) {
    eng::Debug::Log("HighscoreCelebrationParticles on " + gameObject().name + ": no NotificationManager in the scene");
    return;
  }
  const eng::Color color = daily ? colorDailyHighscore : colorHighscore;
  manager->Show(text, icon, color, color, showTime, _notification.Get());
}

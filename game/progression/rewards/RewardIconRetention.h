#pragma once
// A mission day's reward icon: the amount as a plain icon shows it, and a day label ("General/DayX"
// with "[VALUE]" as the day) that translates itself again on every language change while the icon
// lives (registered with the language manager from its creation to its destruction).
#include "engine/core/Ref.h"
#include "game/framework/ICustomLocalization.h"
#include "game/progression/rewards/RewardIcon.h"

class RewardIconRetention : public RewardIcon, public ICustomLocalization {
  ENG_TYPE(RewardIconRetention, RewardIcon)

  static constexpr const char* DAY_TERM = "General/DayX";

  eng::Ref<eng::Text> dayText;
  int _day = 0;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnDestroy() override;

  // Shows the label for retentionDay.
  void TranslateText(int retentionDay);
  void Translate() override;
};

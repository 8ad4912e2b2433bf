#pragma once
// The notification text of a reward screen's gain animation: when it starts, the text shows the
// translation of localizedText ("TRANSLATE" when there is none); the step's clip calls
// ShowNotification to pop the label.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class RewardAnimationNotification;

class OverlayBossRewardSetData : public eng::Component {
  ENG_TYPE(OverlayBossRewardSetData, eng::Component)

  eng::Ref<RewardAnimationNotification> _notification;
  eng::Ref<eng::Text> _notifactionText;
  std::string localizedText;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlayBossRewardSetData>& m);

  void OnStart() override;
  void ShowNotification();
};

/*
 * Fills the label once at start and leaves popping it to a later call by name through the method
 * table. The two steps share no state, so an unset reference in one does not stop the other.
 */
#include "game/ui/overlays/screens/OverlayBossRewardSetData.h"

#include "game/framework/utils/StringUtils.h"
#include "game/progression/presentation/RewardAnimationNotification.h"

void OverlayBossRewardSetData::Fields(eng::FieldVisitor& v) {
  v("_notification", _notification);
  v("_notifactionText", _notifactionText);
  v("localizedText", localizedText);
}

void OverlayBossRewardSetData::Methods(eng::MethodTable<OverlayBossRewardSetData>& m) {
  m.Add("ShowNotification", &OverlayBossRewardSetData::ShowNotification);
}

void OverlayBossRewardSetData::OnStart() {
  if (_notifactionText) _notifactionText->SetText(Tarnwick::Utils::StringUtils::TranslateOrMark(localizedText));
}

void OverlayBossRewardSetData::ShowNotification() {
  if (_notification) _notification->Show();
}

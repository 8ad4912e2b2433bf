/*
 * Asks the clip manager afresh at each test; without a manager no referral counts as waiting.
 */
#include "game/ui/overlays/resolver/ConditionClipShareReferral.h"

#include "game/online/social/ClipShareManager.h"

bool ConditionClipShareReferral::MeetsCondition() {
  ClipShareManager* clips = ClipShareManager::script();
  return clips && clips->GetNumberOfSuccesssfullReferalsNoRewarded() > 0;
}

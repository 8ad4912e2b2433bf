/*
 * Joins the session counter with the view count: with _sessionBeforeShow at 3, session number 4 is
 * the first to pass.
 */
#include "game/ui/overlays/resolver/ConditionSocialMedia.h"

#include "game/ui/overlays/resolver/StartGameOverlayResolver.h"

bool ConditionSocialMedia::MeetsCondition() {
  return static_cast<float>(StartGameOverlayResolver::GetSessionNumber()) > _sessionBeforeShow && Views() == 0;
}

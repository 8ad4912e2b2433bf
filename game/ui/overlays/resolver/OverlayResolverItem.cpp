/*
 * Links one resolver candidate with its conditions: creation gives each condition its way back to
 * the candidate, the eligibility test asks them, and a showing is passed on to them.
 */
#include "game/ui/overlays/resolver/OverlayResolverItem.h"

#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

void OverlayResolverItem::Fields(eng::FieldVisitor& v) {
  v("overlay", overlay);
  v("_conditions", _conditions);
  v("_debug", _debug);
  v("isBlocking", isBlocking);
}

void OverlayResolverItem::OnCreate() {
  for (const eng::Ref<OverlayResolverCondition>& condition : _conditions)
    if (condition) condition->resolver.Reset(this);
}

bool OverlayResolverItem::ShouldShow() {
  if (_debug) return true;
  // An empty list, or one of null entries, falls through to true.
  for (const eng::Ref<OverlayResolverCondition>& condition : _conditions)
    if (condition && !condition->MeetsCondition()) return false;
  return true;
}

void OverlayResolverItem::OverlayAdded(Overlay*) {
  for (const eng::Ref<OverlayResolverCondition>& condition : _conditions)
    if (condition) condition->Picked();
}

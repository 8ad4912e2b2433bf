/*
 * Gives conditions their save keys and view counts, both taken from OverlayResolver's naming and
 * storage.
 */
#include "game/ui/overlays/resolver/OverlayResolverCondition.h"

#include "game/ui/overlays/resolver/OverlayResolver.h"
#include "game/ui/overlays/resolver/OverlayResolverItem.h"

std::string OverlayResolverCondition::GetSaveId(const std::string& suffix) {
  // For example, "version" becomes "overlayresolver_version"; conditions passing the same suffix
  // share one stored value.
  return OverlayResolver::SAVE_PREFIX + suffix;
}

int OverlayResolverCondition::Views() const {
  // Gives 0 without an item or template; the count goes by template name, so candidates sharing a
  // template share it.
  return OverlayResolver::GetTimesShown(resolver.Get());
}

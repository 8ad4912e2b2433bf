/*
 * Hands the display fields to the visitor under their content names.
 */
#include "game/progression/upgrades/UpgradeBrumlo.h"

void UpgradeBrumlo::Fields(eng::FieldVisitor& v) {
  v("title", title);
  v("description", description);
  v("icon", icon);
  v("color", color);
  v("helpIcon", helpIcon);
  v("helpIconPivot", helpIconPivot);
}

/*
 * Switches the whole object's active flag, only when it differs.
 */
#include "game/fighters/eating/EatEffectHide.h"

#include "engine/core/GameObject.h"

void EatEffectHide::UpdateToRatio() {
  const bool show = _ratio < 1;
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
}

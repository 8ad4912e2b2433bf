/*
 * Finds the line once at start and paints each pulse colour on it.
 */
#include "game/fighters/effects/ConfusedEffectLineRender.h"

#include "engine/core/GameObject.h"

void ConfusedEffectLineRender::OnStart() {
  ConfusedEffectPulse::OnStart();
  _render.Reset(gameObject().GetComponent<eng::LineRenderer>());
}

void ConfusedEffectLineRender::ShowColor(eng::Color rgb) {
  eng::LineRenderer* line = _render.Get();
  if (!line) return;
  // The start colour's alpha goes to both ends, replacing a different alpha at the far end.
  const eng::Color c{rgb.r, rgb.g, rgb.b, line->startColor.a};
  line->SetColors(c, c);
}

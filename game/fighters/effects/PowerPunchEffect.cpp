/*
 * On restarts a single routine that shows the line, blends its start colour between two colours
 * prepared at creation, and hides it again.
 */
#include "game/fighters/effects/PowerPunchEffect.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"

void PowerPunchEffect::Fields(eng::FieldVisitor& v) {
  v("_renderer", _renderer);
  v("_curve", _curve);
}

void PowerPunchEffect::OnCreate() {
  Pauseable::OnCreate();
  eng::LineRenderer* line = _renderer.Get();
  if (!line) return;
  line->SetEnabled(false);
  const eng::Color c = line->startColor;
  _color2 = {c.r, c.g, c.b, 0};
  _color1 = {c.r, c.g, c.b, 0.5f};
  line->SetColors(_color1, _color2);
}

void PowerPunchEffect::On() {
  // The old flash must end first, or its last step would hide the line in the middle of the new
  // one.
  StopAllRoutines();
  StartRoutine(Flash());
}

eng::Routine PowerPunchEffect::Flash() {
  float time = FLASH_TIME;
  if (eng::LineRenderer* line = _renderer.Get()) line->SetEnabled(true);
  while (time > 0) {
    time = std::max(0.0f, time - deltaTime);
    // Time left becomes progress: 0.4 s gives 0, 0.2 s gives 0.5, 0 s gives 1. A curve value of 1
    // shows half alpha and 0 shows none.
    const float blend = std::clamp(_curve.Evaluate(1 - 2.5f * time), 0.0f, 1.0f);
    if (eng::LineRenderer* line = _renderer.Get()) line->startColor = eng::Color::Lerp(_color2, _color1, blend);
    co_await eng::NextFrame();
  }
  if (eng::LineRenderer* line = _renderer.Get()) line->SetEnabled(false);
}

/*
 * Turns kills into a ratio between 0 and 1, and that ratio into a score multiplier. Add and Remove
 * change the ratio without touching the on switch; OnUpdate drains it, moves the smooth bar and
 * then compares it with the cap, and GetMultiplier reads the resulting switch. A caller that adds
 * and reads in one go therefore gets the multiplier of the last frame step.
 */
#include "game/modes/KillComboMeter.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/economy/CountedObject.h"
#include "game/framework/pause/PauseManager.h"

void SpecialMeter::Fields(eng::FieldVisitor& v) {
  v("fullColor", fullColor);
  v("barCurrent", barCurrent);
  v("barGhost", barGhost);
  v("cap", cap);
  v("baseGfx", baseGfx);
  v("animation", animation);
  v("addAnimation", addAnimation);
  v("multiplierText", multiplierText);
  v("multiplier", multiplier);
}

void SpecialMeter::ValidateContent(eng::ContentIssues& issues) {
  if (!(cap > 0 && cap <= 1)) issues.Report("cap", "expected a ratio above 0 and at most 1");
}

long long SpecialMeter::MultiplierAmount() const {
  // Widened: a counter near the 32-bit limit must not overflow the + 2.
  return (multiplier ? static_cast<long long>(multiplier->Amount()) : 0) + 2;
}

void SpecialMeter::OnStart() {
  if (auto* base = baseGfx.Get()) defaultColor = base->color();
  if (auto* bar = barCurrent.Get()) bar->SetFillAmount(0);
  if (auto* bar = barGhost.Get()) bar->SetFillAmount(0);
  if (auto* text = multiplierText.Get()) text->SetText(std::to_string(MultiplierAmount()) + "X");
}

void SpecialMeter::OnUpdate() {
  if (PauseManager* pause = PauseManager::script(); pause && pause->IsAllPaused()) return;
  const float dt = eng::Time::deltaTime();
  timeSinceLastAdd += dt;
  // With the default cap, a full meter stays on for about nine seconds after the last kill: one of
  // delay, then (1 - 0.8) / 0.025 = 8 of draining.
  if (timeSinceLastAdd > DRAIN_DELAY_SECONDS) ratio = std::max(ratio - DEGENERATE_PER_SECOND * dt, 0.0f);
  if (auto* bar = barCurrent.Get())
    bar->SetFillAmount(eng::mathf::Lerp(bar->fillAmount(), ratio / cap, BAR_FOLLOW));
  if (ratio >= cap)
    TurnOn();
  else
    TurnOff();
}

void SpecialMeter::Add(float value) {
  ratio = std::min(ratio + value, 1.0f);
  if (auto* anim = addAnimation.Get()) {
    anim->Stop();
    anim->Play("SpecialMeterAdd");
  }
  timeSinceLastAdd = 0;
  if (auto* anim = animation.Get()) {
    anim->Stop();
    anim->Play("SpecialMeterFlash");
  }
  if (auto* bar = barGhost.Get()) bar->SetFillAmount(ratio / cap);
}

void SpecialMeter::Remove(float value) {
  // The drain delay is left alone, so a removal neither postpones nor restarts the drain.
  ratio = std::max(ratio - value, 0.0f);
}

float SpecialMeter::GetMultiplier() const {
  return isOn ? static_cast<float>(MultiplierAmount()) : 1.0f;
}

void SpecialMeter::TurnOn() {
  // Acts only on a change, so the colour is not written every frame.
  if (isOn) return;
  isOn = true;
  if (auto* base = baseGfx.Get()) base->SetColor(fullColor);
}

void SpecialMeter::TurnOff() {
  if (!isOn) return;
  isOn = false;
  if (auto* base = baseGfx.Get()) base->SetColor(defaultColor);
}

#pragma once
// SpecialMeter: the island run's kill-combo meter, a HUD bar and the scene's single instance. Kills fill it
// (Add); one second after the last kill it drains by DEGENERATE_PER_SECOND of ratio per second.
// While the ratio is at or above `cap` the meter is on and every kill scores the multiplier counter
// + 2 instead of 1. The meter switches on and off in its frame step, so the kill that lifts it to
// the cap still scores 1.
//
// The frame step runs on the engine's frame time (not a pause-aware clock) and does nothing while
// the scene's pause manager has everything paused. Both bars show ratio / cap, so a ratio at or
// above the cap shows a full bar. Every referenced part may be empty; the meter still counts.
#include "engine/anim/Animation.h"
#include "engine/assets/ContentValidation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/StaticInstance.h"

class CountedObject;

class SpecialMeter : public StaticInstance<SpecialMeter>, public eng::ContentValidated {
  ENG_TYPE(SpecialMeter, StaticInstance<SpecialMeter>)

  static constexpr float DEGENERATE_PER_SECOND = 0.025f;
  static constexpr float DRAIN_DELAY_SECONDS = 1.0f;
  // The share of the remaining gap the smooth bar closes each frame.
  static constexpr float BAR_FOLLOW = 0.08f;

  eng::Color fullColor = eng::Color::White();
  eng::Ref<eng::Image> barCurrent;  // follows the ratio smoothly
  eng::Ref<eng::Image> barGhost;    // jumps to the ratio on every kill
  float cap = 0.8f;
  eng::Ref<eng::Image> baseGfx;           // recoloured when the meter turns on and off
  eng::Ref<eng::Animation> animation;     // plays "SpecialMeterFlash" on every kill
  eng::Ref<eng::Animation> addAnimation;  // plays "SpecialMeterAdd" on every kill
  eng::Ref<eng::Text> multiplierText;
  CountedObject* multiplier = nullptr;  // the upgradeable multiplier counter; empty reads as 0
  void Fields(eng::FieldVisitor& v);
  // cap must lie in (0, 1]: the bars divide by it and the ratio never exceeds 1.
  void ValidateContent(eng::ContentIssues& issues) override;

  float ratio = 0;  // 0..1
  bool isOn = false;
  eng::Color defaultColor = eng::Color::White();
  float timeSinceLastAdd = 0;

  // Takes the base colour, empties both bars and writes the multiplier text (counter + 2, "X").
  // The text is written only here.
  void OnStart() override;
  void OnUpdate() override;

  // ratio = min(ratio + value, 1); restarts both kill animations and the drain delay; the ghost bar
  // jumps to the new ratio. Does not switch the meter on: the next frame step does.
  void Add(float value);
  // ratio = max(ratio - value, 0).
  void Remove(float value);
  // While on, the counter + 2; otherwise 1.
  float GetMultiplier() const;
  bool IsMultiplierActive() const { return isOn; }

 private:
  long long MultiplierAmount() const;
  void TurnOn();
  void TurnOff();
};

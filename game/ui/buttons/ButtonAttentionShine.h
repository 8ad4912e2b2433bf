#pragma once
// The shine attention cue. As built it draws nothing: a cue marks the shine active and keeps one
// waiting routine of its own (time + delay per round) alive while the shine is active. The
// routine's mark is never cleared, so once stopped the routine does not start again. The shine's
// image, colour, amount and delay between shines are kept for content and read by nothing yet.
#include <string>

#include "engine/core/Math.h"
#include "game/ui/buttons/ButtonAttention.h"

class ButtonAttentionShine : public ButtonAttention {
  ENG_TYPE(ButtonAttentionShine, ButtonAttention)

  float _delayBetweenShine = 0.2f;
  eng::Color _color = eng::Color::White();
  int _shineAmount = 2;
  std::string _shineImage;  // sprite

  void Fields(eng::FieldVisitor& v) {
    v("_delayBetweenShine", _delayBetweenShine);
    v("_color", _color);
    v("_shineAmount", _shineAmount);
    v("_shineImage", _shineImage);
  }

  void AttentionAnimation() override;
  void StopAnimation() override;
  bool IsShineActive() const { return _shineActive; }
  bool HasShineRoutine() const { return _shineRoutineStarted; }

 private:
  eng::Routine ShineRoutine();
  bool _shineActive = false;
  bool _shineRoutineStarted = false;
};

#pragma once
// The attention cue that punches the button's scale.
#include "engine/tween/Tween.h"
#include "game/ui/buttons/ButtonAttention.h"

class ButtonAttentionPulse : public ButtonAttention {
  ENG_TYPE(ButtonAttentionPulse, ButtonAttention)

  eng::Vec3 scaleTo{0.1f, 0.1f, 0};
  int vibrato = 5;
  float elasticity = 3;

  void Fields(eng::FieldVisitor& v) {
    v("scaleTo", scaleTo);
    v("vibrato", vibrato);
    v("elasticity", elasticity);
  }

  void AttentionAnimation() override;
  // Completes the running punch, then the base stop.
  void StopAnimation() override;

 private:
  eng::Tween _currentTween;
};

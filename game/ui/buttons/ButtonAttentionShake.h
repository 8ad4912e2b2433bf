#pragma once
// The attention cue that shakes the button's rotation by up to `amount` degrees, fading out.
#include "game/ui/buttons/ButtonAttention.h"

class ButtonAttentionShake : public ButtonAttention {
  ENG_TYPE(ButtonAttentionShake, ButtonAttention)

  float amount = 0;
  float randomness = 90;
  int vibrato = 10;

  void Fields(eng::FieldVisitor& v) {
    v("amount", amount);
    v("randomness", randomness);
    v("vibrato", vibrato);
  }

  void AttentionAnimation() override;
};

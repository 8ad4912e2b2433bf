#pragma once
// A pulsing attention marker: its local scale swells from its start scale by up to `_amount` and
// back, |sin(totalTime x _speed)| eased with a back ease-out whose overshoot is cut off; pause-aware.
// A key-frame event can shake the scene camera.
#include "engine/core/Math.h"
#include "game/framework/pause/Pauseable.h"

class AttentionEffect : public Pauseable {
  ENG_TYPE(AttentionEffect, Pauseable)

  float _amount = 1;
  float _speed = 1;
  eng::Vec2 _startScale{1, 1};
  eng::Vec2 _scaleAmount{1, 1};

  void Fields(eng::FieldVisitor& v) {
    v("_amount", _amount);
    v("_speed", _speed);
  }
  static void Methods(eng::MethodTable<AttentionEffect>& m) {
    m.Add("AnimationExplode", &AttentionEffect::AnimationExplode);
  }

  void OnStart() override;
  void UpdateWithPause() override;
  void AnimationExplode();
  // The back ease-out of x, clamped to 0..1.
  static float PulseShare(float x);
};

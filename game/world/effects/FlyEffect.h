#pragma once
// A blast that pushes nearby bodies: every collider on `_mask` within `_radius` adds to its body
// (never the effect's own) a force of `_strength` at the centre falling to 0 at the radius, away
// from the effect's body; a body with several colliders is pushed once per collider. Play shows the
// particles, the sound and the blast animation scaled to the blast's diameter, then explodes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class Animation;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng
class RandomSound;

class FlyEffect : public eng::Component {
  ENG_TYPE(FlyEffect, eng::Component)

  eng::Ref<RandomSound> _sound;
  eng::Ref<eng::ParticleSystem> _particles;
  float _radius = 1;
  float _strength = 0;
  eng::LayerMask _mask;
  eng::Ref<eng::Rigidbody2D> _body;  // taken from the parents when empty
  eng::Ref<eng::SpriteRenderer> _blast;
  eng::Ref<eng::Animation> _blastAnimation;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<FlyEffect>& m) {
    m.Add("Play", &FlyEffect::Play);
    m.Add("Explode", &FlyEffect::Explode);
  }

  void OnCreate() override;
  void Play();
  void Explode();
  // The blast's colour; the particles start between white and it; their emission radius = _radius.
  void SetColor(eng::Color color);
};

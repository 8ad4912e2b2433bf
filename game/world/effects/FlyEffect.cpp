/*
 * Plays a blast's particles, sound and animation, then pushes the bodies around it. The parts that
 * are seen and heard are optional and checked one by one, while the push in Explode runs on every
 * Play. One _radius serves the push, the animation's size and the particles' emission.
 */
#include "game/world/effects/FlyEffect.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/utils/MathUtils.h"
#include "game/sound/RandomSound.h"
#include "game/world/hazards/RadialBlast.h"

void FlyEffect::Fields(eng::FieldVisitor& v) {
  v("_sound", _sound);
  v("_particles", _particles);
  v("_radius", _radius);
  v("_strength", _strength);
  v("_mask", _mask);
  v("_body", _body);
  v("_blast", _blast);
  v("_blastAnimation", _blastAnimation);
}

void FlyEffect::OnCreate() {
  if (!_body) _body = gameObject().GetComponentInParent<eng::Rigidbody2D>(true);
}

void FlyEffect::Play() {
  if (_particles) _particles->Play();
  if (_sound) _sound->Play();
  if (_blastAnimation) {
    // Scaled by the diameter: a radius of 3 gives a scale of 6.
    _blastAnimation->transform().SetLocalScale(eng::Vec2{1, 1} * (2 * _radius));
    _blastAnimation->Play();
  }
  Explode();
}

void FlyEffect::Explode() {
  eng::Rigidbody2D* own = _body.Get();
  const eng::Vec2 centre = transform().position2();
  RadialBlast::ForEachBody(
      centre, own ? own->position() : centre, _radius, _mask, own,
      [&](eng::Collider2D&, eng::Rigidbody2D& body, float angle, float d) {
        // The push depends on the body's distance d through Falloff, and on the angle for its
        // direction.
        body.AddForce(MathUtils::GetForceFromAngle(angle, RadialBlast::Falloff(_strength, d, _radius)));
      });
}

void FlyEffect::SetColor(eng::Color color) {
  if (_blast) _blast->color = color;
  if (_particles) {
    eng::ParticleSettings& settings = _particles->settings();
    settings.startColorMin = eng::Color::White();
    settings.startColorMax = color;
    // Set here and not in Play, so a changed _radius reaches the particles only with the next
    // SetColor.
    settings.emitRadius = _radius;
  }
}

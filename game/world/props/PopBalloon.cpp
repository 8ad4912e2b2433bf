/*
 * Turns the first collision with a masked layer into a one-time pop that leaves the balloon's own
 * object in the scene with its joint, sprite and rope switched off. _wasPopped ties the steps
 * together: it blocks a second pop and tells OnDestroy whether the burst needs its own cleanup.
 */
#include "game/world/props/PopBalloon.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/sound/RandomSound.h"
#include "game/modes/Stat.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DShake.h"

void PopBalloon::Fields(eng::FieldVisitor& v) {
  v("_mask", _mask);
  v("_popEffect", _popEffect);
  v("_popSound", _popSound);
  v("_rope", _rope);
  v("_statBalloonsPopped", _statBalloonsPopped);
}

void PopBalloon::OnCollisionEnter(const eng::Collision2D& collision) {
  if (_wasPopped) return;
  eng::GameObject* other = collision.gameObject();
  // A collision without an object, or with one on another layer, does not use up the pop.
  if (!other || !_mask.Contains(other->layer())) return;
  ExplodeBalloon();
}

void PopBalloon::ExplodeBalloon() {
  if (_wasPopped) return;
  // Set before the effects run, so a call that comes back in here during the pop returns at once
  // and the stat is raised by one only.
  _wasPopped = true;
  if (_statBalloonsPopped) _statBalloonsPopped->Add(1);
  if (Camera2D* camera = Camera2D::script())
    if (auto* shake = camera->gameObject().GetComponent<Camera2DShake>()) shake->Shake();
  if (eng::ParticleSystem* burst = _popEffect.Get()) {
    burst->transform().SetParent(nullptr, true);
    burst->Play();
  }
  if (RandomSound* sound = _popSound.Get()) sound->Play(false);
  if (auto* joint = gameObject().GetComponent<eng::DistanceJoint2D>()) joint->SetEnabled(false);
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(false);
  if (eng::GameObject* rope = _rope.Get()) rope->SetActive(false);
}

void PopBalloon::OnDestroy() {
  // Only a burst that was detached is no longer destroyed with the balloon's tree.
  if (!_wasPopped) return;
  if (eng::ParticleSystem* burst = _popEffect.Get()) eng::Destroy(&burst->gameObject());
}

/*
 * Listens to the player's movement for releases and to the player for its destruction. Once
 * detached from its parent, the object has to copy the movement's position each frame and destroy
 * itself when the player goes. OnStart sets up both subscriptions and OnDestroy takes them back
 * through the same remembered player.
 */
#include "game/fighters/effects/PowerReleaseEffect.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/sound/RandomSound.h"
#include "game/world/camera/Camera2DShake.h"

void PowerReleaseEffect::Fields(eng::FieldVisitor& v) {
  v("player", player);
  v("animations", animations);
  v("sound", sound);
  v("_particlesBurst", _particlesBurst);
  v("_particlesTrail", _particlesTrail);
}

void PowerReleaseEffect::OnStart() {
  if (Player* p = player.Get()) {
    if (ArrowMovement* m = p->movement.Get()) m->PowerMove.Add(this, &PowerReleaseEffect::OnPowerMove);
    // Subscribed even when the player has no movement, so this object still goes with its player.
    p->WasDestroyed.Add(this, &PowerReleaseEffect::OnPlayerDestroyed);
    _subscribed.Reset(p);
  }
  StartRoutine(DetachAtEndOfFrame());
}

eng::Routine PowerReleaseEffect::DetachAtEndOfFrame() {
  co_await eng::WaitEndOfFrame();
  // From here on the former parent's turning no longer reaches this object, nor does its
  // destruction, which is why OnPlayerDestroyed exists.
  transform().SetParent(nullptr, true);
}

void PowerReleaseEffect::OnUpdate() {
  const Player* p = player.Get();
  const ArrowMovement* m = p ? p->movement.Get() : nullptr;
  if (m) transform().SetPosition(m->transform().position());
}

void PowerReleaseEffect::OnPowerMove() {
  // Counted before the optional parts, so a release without sound or particles counts too.
  ++_releases;
  const Player* p = player.Get();
  const ArrowMovement* m = p ? p->movement.Get() : nullptr;
  // An aim of 30 degrees turns the burst to 210. Without controls the last rotation stays.
  if (const Controls* c = m ? m->controls.Get() : nullptr) transform().SetRotation(c->GetAngle() + 180);
  if (RandomSound* s = sound.Get()) s->Play();
  Camera2DShake::ShakeSceneCamera();
  const std::string clip = RELEASE_CLIP + std::to_string(RELEASE_CLIP_NUMBER);
  for (auto& ref : animations)
    if (eng::Animation* a = ref.Get()) a->Play(clip);
  if (eng::ParticleSystem* burst = _particlesBurst.Get()) burst->Play();
  if (eng::ParticleSystem* trail = _particlesTrail.Get()) trail->Play();
}

void PowerReleaseEffect::OnPlayerDestroyed(Creature*) { eng::Destroy(&gameObject()); }

void PowerReleaseEffect::OnDestroy() {
  if (Player* p = _subscribed.Get()) {
    // The movement is looked up again and may be gone by now; the player's own event is
    // unsubscribed either way.
    if (ArrowMovement* m = p->movement.Get()) m->PowerMove.Remove(this, &PowerReleaseEffect::OnPowerMove);
    p->WasDestroyed.Remove(this, &PowerReleaseEffect::OnPlayerDestroyed);
  }
  _subscribed.Reset();
}

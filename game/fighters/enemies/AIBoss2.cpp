/*
 * Carries out the boss's clip events, which reach the moves by name through the table in Methods.
 * OnStart takes the shockwave's visuals off the boss, so every blast first has to move them to
 * where the boss stands, and OnDestroy has to destroy them separately. Blast and bomb share
 * _shockwaveLayer: the blast hands it to ExplosionForce, the thrown bomb gets it as its mask.
 */
#include "game/fighters/enemies/AIBoss2.h"

#include "engine/anim/Animation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/hazards/Bomb.h"

void AIBoss2::Fields(eng::FieldVisitor& v) {
  v("_shockwaveLayer", _shockwaveLayer);
  v("_shockwaveContainer", _shockwaveContainer);
  v("_animationShockwave", _animationShockwave);
  v("_particlesShockwave", _particlesShockwave);
  v("_shockwaveSound", _shockwaveSound);
  v("bomb", bomb);
}

void AIBoss2::Methods(eng::MethodTable<AIBoss2>& m) {
  m.Add("Charge1", &AIBoss2::Charge1);
  m.Add("Shockwave1", &AIBoss2::Shockwave1);
  m.Add("ThrowABomb", &AIBoss2::ThrowABomb);
}

void AIBoss2::ValidateContent(eng::ContentIssues& issues) {
  AITemplateBoss::ValidateContent(issues);
  if (!_shockwaveContainer) issues.Report("_shockwaveContainer", "expected the object holding the shockwave's visuals");
  if (!_animationShockwave) issues.Report("_animationShockwave", "expected the animation with the clip \"Shockwave\"");
  if (!bomb) issues.Report("bomb", "expected the template of the thrown bomb");
}

void AIBoss2::OnStart() {
  AITemplateBoss::OnStart();
  groundingForce = 200;
  if (eng::GameObject* c = _shockwaveContainer.Get()) c->transform().SetParent(nullptr, true);
}

void AIBoss2::OnDestroy() {
  AITemplateBoss::OnDestroy();
  if (eng::GameObject* c = _shockwaveContainer.Get()) eng::Destroy(c);
}

void AIBoss2::Charge1() {
  // Ground contact must have lasted more than 0.1 s, so an event that comes right after landing
  // gives no leap.
  if (!(groundedTime > 0.1f)) return;
  const float d = GetXDirectionToTarget();
  // Looks for ground 6 units ahead on the target's side and drops the leap if there is none. With
  // d = -1 the probe sits at x -6 and the force is (-1800, 2800).
  if (GetGroundHit({d * 6, 0}, eng::Physics2D::INFINITE_DISTANCE)) AddOwnForce({d * 1800, 2800});
}

void AIBoss2::Shockwave1() { Shockwave(SHOCKWAVE_STRENGTH, SHOCKWAVE_RADIUS); }

// Each visual or sound is optional by itself; the push at the end happens without them too. With
// strength 1500 and radius 20, a body 5 units away gets (1 - 5 / 20) x 1500 = 1125.
void AIBoss2::Shockwave(float strength, float radius) {
  if (eng::GameObject* c = _shockwaveContainer.Get()) c->transform().SetPosition(transform().position());
  if (eng::Animation* a = _animationShockwave.Get()) a->Play("Shockwave");
  if (eng::ParticleSystem* p = _particlesShockwave.Get()) p->Play();
  if (eng::SoundSource* s = _shockwaveSound.Get()) s->Play();
  ExplosionForce(strength, radius, _shockwaveLayer.value);
}

void AIBoss2::ThrowABomb() {
  if (!bomb) return;
  const float d = GetXDirectionToTarget();
  const eng::Vec3 at = transform().position() + eng::Vec3{d < 0 ? -3.0f : 3.0f, 0, 1};
  eng::GameObject* copy = eng::Instantiate(bomb->gameObject(), at, 0);
  // Hangs the bomb under the boss's original parent, not under the boss, so it doesn't move along
  // with its thrower.
  if (eng::GameObject* parent = originalParent()) copy->transform().SetParent(&parent->transform(), true);
  if (Bomb* b = copy->GetComponent<Bomb>()) b->SetMask(_shockwaveLayer);
  if (auto* body = copy->GetComponent<eng::Rigidbody2D>()) body->AddForce({d * 600, 500});
}

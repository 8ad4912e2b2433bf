/*
 * A bomb that is armed by its first touch with a body on the mask and later pushes what surrounds
 * it. The collision only counts the arming and starts the first animation state; it does not
 * explode the bomb. Explode and the sound methods are registered by name so that they can be
 * called from outside this code, and renaming those strings would break such calls.
 */
#include "game/world/hazards/Bomb.h"

#include "engine/anim/Animation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/body/PushForce.h"
#include "game/economy/CountedObject.h"
#include "game/framework/utils/MathUtils.h"
#include "game/sound/RandomSound.h"
#include "game/framework/utils/TarnwickExtensions.h"
#include "game/modes/Stat.h"
#include "game/world/camera/Camera2DShake.h"
#include "game/world/hazards/RadialBlast.h"

void Bomb::Fields(eng::FieldVisitor& v) {
  v("_animation", _animation);
  v("_mask", _mask);
  v("_thisRigidbody", _thisRigidbody);
  v("_explosionEffect", _explosionEffect);
  v("_explosionColorEffect", _explosionColorEffect);
  v("_soundExplosion", _soundExplosion);
  v("_soundFuse", _soundFuse);
  v("_radius", _radius);
  v("_strenth", _strenth);
  // The armed flag is a stored field: a bomb loaded with it set ignores collisions and neither
  // counts nor plays its clip.
  v("_wasArmed", _wasArmed);
  v("usePushForce", usePushForce);
  v("_level", _level);
  v("_statBombsArmed", _statBombsArmed);
}

void Bomb::Methods(eng::MethodTable<Bomb>& m) {
  m.Add("Explode", &Bomb::Explode);
  m.Add("PlaySoundExplosion", &Bomb::PlaySoundExplosion);
  m.Add("PlaySoundFuse", &Bomb::PlaySoundFuse);
  m.Add("StopSoundFuse", &Bomb::StopSoundFuse);
}

void Bomb::ValidateContent(eng::ContentIssues& issues) {
  if (!_statBombsArmed)
    issues.Report("_statBombsArmed", "expected the statistic of armed bombs; it is not set");
}

void Bomb::OnCollisionEnter(const eng::Collision2D& collision) {
  // Arming happens once. The flag is set before anything else is done, so later contacts neither
  // count again nor restart the clip.
  if (_wasArmed) return;
  eng::GameObject* other = collision.gameObject();
  if (!other || !_mask.Contains(other->layer())) return;
  _wasArmed = true;
  // A missing statistic costs only the count: the error is logged and the animation still starts.
  if (_statBombsArmed)
    _statBombsArmed->Add(1);
  else
    eng::Debug::LogError("Bomb '" + gameObject().name +
                         "' has no armed-bombs statistic; the arming is not counted");
  if (_animation) {
    if (eng::AnimationState* first = TarnwickExtensions::GetStateAtIndex(*_animation, 0))
      _animation->Play(first->name());
  }
}

void Bomb::OnDestroy() {
  // Explode takes this effect out of the bomb's hierarchy, so it would not go along with the bomb
  // and is destroyed explicitly.
  if (_explosionEffect) eng::Destroy(&_explosionEffect->gameObject());
}

float Bomb::GetStrengthMultiplier() const {
  // Each level above the first adds half: levels 1, 2 and 3 give 1, 1.5 and 2. Without a level the
  // multiplier is 1.
  return _level ? (static_cast<float>(_level->Amount()) - 1) * 0.5f + 1 : 1.0f;
}

void Bomb::Explode() {
  Camera2DShake::ShakeSceneCamera();
  const float s = GetStrengthMultiplier();
  eng::Rigidbody2D* own = _thisRigidbody.Get();
  // The blast is centred on the rigid body when there is one, otherwise on the transform.
  const eng::Vec2 centre = own ? own->position() : transform().position2();
  RadialBlast::ForEachBody(centre, centre, _radius, _mask, own,
                           [&](eng::Collider2D& c, eng::Rigidbody2D& body, float angle, float d) {
                             const float f = RadialBlast::Falloff(_strenth, d, _radius);
                             // PushForce is looked up on the collider's own object, not on the
                             // body's. Where it is found it takes the push together with the level
                             // multiplier; otherwise the body gets the plain force.
                             PushForce* push =
                                 usePushForce ? c.gameObject().GetComponent<PushForce>() : nullptr;
                             if (push)
                               push->GetPushForceFromAnother(angle, f, 1, &gameObject(), s, false);
                             else
                               body.AddForce(MathUtils::GetForceFromAngle(angle, f));
                           });
  for (eng::ParticleSystem* effect : {_explosionColorEffect.Get(), _explosionEffect.Get()}) {
    if (!effect) continue;
    // The effects leave the bomb before they play, so they no longer depend on its transform or
    // its active state.
    effect->transform().SetParent(nullptr, true);
    effect->Play();
  }
}

void Bomb::PlaySoundExplosion() {
  if (_soundExplosion) _soundExplosion->Play();
}

void Bomb::PlaySoundFuse() {
  if (_soundFuse) _soundFuse->Play();
}

void Bomb::StopSoundFuse() {
  // Stopping is separate from the explosion: Explode itself touches neither sound.
  if (_soundFuse) _soundFuse->Stop();
}

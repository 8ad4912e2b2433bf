#pragma once
// A fighter's hit model and life. At every physics step it records its body's velocity; when the
// body begins a contact with another body, that recorded velocity becomes a push on the other body,
// computed at once and delivered by a routine after the physics step that reported the contact
// (never inside the contact report), so both fighters of a collision push from the velocities they
// had before it. A push received from another fighter costs life and knocks the body back in
// proportion to the life already lost. Life regenerates when enabled.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighters/effects/IResetableEffect.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class Collision2D;
class GameObject;
class Rigidbody2D;
}  // namespace eng
class Armour;
class HitEffect;

class PushForce : public Pauseable, public IResetableEffect {
  ENG_TYPE(PushForce, Pauseable)

  static constexpr float IGNORE_FORCE = 500;  // a hit force that takes no life
  static constexpr float REGENERATE_DELAY = 0.7f;

  // Every change of life, also regeneration at full life.
  eng::Event<> LifeChanged;
  // (life lost / full life, life lost), raised before the life is taken.
  eng::Event<float, float> LifeLost;
  // The first time life reaches 0 after the last reset.
  eng::Event<> NoLife;
  // Every push received through GetPushForceFromAnother: (angle, own recorded velocity, force,
  // forceRatio, the pusher's object); armoured or not.
  eng::Event<float, eng::Vec2, float, float, eng::GameObject*> ForceReceived;

  eng::Ref<eng::Rigidbody2D> _thisRigidbody;  // taken from the same object when empty
  // The burst shown where this fighter's hits land; one instance, made on the first hit with a
  // contact point and reused for every later one, destroyed with this component. Empty: no burst.
  HitEffect* _hitEffect = nullptr;
  eng::Color color = eng::Color::White();  // the burst's colour
  float multiplier = 1;
  bool cancelsOthers = false;
  bool useCollisionAngle = true;
  float magnitudeRatio = 0.4f;
  float stealStengthMultilplier = 1;
  float _minLifeRatio = 0.4f;
  float _timeToRegenerateLife = 10;
  float _life = 100;
  float _fullLife = 100;
  float _lifeToForceRatio = 40;
  bool canRegenerateStrength = false;
  float onlyReceiveForceIfLifeRatioIsBelow = 0.5f;
  bool ignoreOthersStrength = false;
  bool canLoseLife = true;
  // The chance, 0 to 1, that a hit which would take life takes none (a lucky escape, shown with the
  // tough-skin pop-up); the player's luck upgrade sets it. 0: every such hit takes life.
  float luck = 0;
  // While set and until it raises ArmourGone, the fighter is armoured (see SetArmoured).
  eng::Ref<Armour> armour;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void FixedUpdateWithPause() override;
  void UpdateWithPause() override;
  void OnCollisionEnter(const eng::Collision2D& collision) override;

  // Life and full life = life, regeneration time 6 s; raises nothing.
  void SetLife(float life);
  float GetLife() const { return _life; }
  float GetFullLife() const { return _fullLife; }
  float GetLifeRatioRaw() const { return _fullLife > 0 ? _life / _fullLife : 0.0f; }
  // _minLifeRatio .. 1 from no life to full life: the share of strength the fighter pushes with.
  float GetLifeRatio() const { return _minLifeRatio + (1 - _minLifeRatio) * GetLifeRatioRaw(); }
  bool HasNoLife() const { return _life <= 0; }
  float GetOriginalMultiplier() const { return _originalMultiplier; }
  eng::Vec2 GetLastVelocity() const { return _lastVelocity; }
  eng::Rigidbody2D* GetRigidbody2D() const { return _thisRigidbody.Get(); }
  // round((stealStengthMultilplier - 1) x 2 + 1), halves to even: the level this strength stands for.
  int GetEnemyLevel() const;

  // While armoured, pushes take no life and knock nothing back (the boss armour sets it until its
  // last part breaks).
  void SetArmoured(bool armoured) { _hasArmor = armoured; }
  bool IsArmoured() const { return _hasArmor; }

  // Applies a push received from `other` (a fighter's delivery, or an explosion): life, knock-back,
  // ForceReceived, then the receiver on this object.
  void GetPushForceFromAnother(float angle, float force, float forceRatio, eng::GameObject* other,
                               float hitStealStrengthMultiplier, bool ignoreStrength);

  // Full life, NoLife armed again, LifeChanged.
  void ResetLife();
  void Revert() override { ResetLife(); }

  // The push this fighter's recorded velocity gives against a body at `angle` degrees.
  struct Push {
    float force = 0;
    float forceRatio = 0;
    float dir = 1;
  };
  Push ComputePush(float angle) const;

  // The burst instance, once the first hit has made it.
  HitEffect* GetHitEffectInstance() const { return _hitEffectInstance.Get(); }

 protected:
  // Starts the delivery to the other body; subclasses add their own reactions.
  virtual void ResolveCollision(const eng::Collision2D& collision, float angle, float force, float forceRatio,
                                float dir);

 private:
  eng::Routine Deliver(eng::Ref<eng::Rigidbody2D> other, float angle, float force, float forceRatio);
  void TakeLife(float amount);
  void OnArmourGone();
  void ShowHit(const eng::Collision2D& collision, float forceRatio);

  eng::Vec2 _lastVelocity;
  float _regenerateAfterX = 0;
  float _originalMultiplier = 1;
  bool _noLifeFired = false;
  bool _hasArmor = false;
  eng::Ref<Armour> _armourFollowed;
  eng::Ref<HitEffect> _hitEffectInstance;
};

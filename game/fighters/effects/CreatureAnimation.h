#pragma once
// Base of the fighters' look animation: every frame (pause-aware) the look turns towards the nearest
// other creature, dead ones included, by scrubbing the body clip "Look" and writing "LookRatio" to
// the state machine; a fighter alone keeps its last look. Blinks come every 2..4 s (drawn from the
// engine's random source); a contact with another body while the fighter moves faster than 2 units
// per second plays the hit blink.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class GameObject;
}

class CreatureAnimation : public Pauseable {
  ENG_TYPE(CreatureAnimation, Pauseable)

  static constexpr const char* LOOK_CLIP = "Look";
  static constexpr const char* LOOK_PARAMETER = "LookRatio";
  static constexpr const char* BLINK = "Blink";
  static constexpr const char* HIT_BLINK = "HitBlink";
  static constexpr float HIT_BLINK_SPEED = 2;

  eng::Ref<eng::Rigidbody2D> _thisRigidbody;  // empty: the body on this object
  eng::Ref<eng::Animation> _bodyAnimation;    // may be empty
  eng::Ref<eng::Animation> _eyeAnimation;     // may be empty
  eng::Ref<eng::Animator> animator;           // may be empty

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void UpdateWithPause() override;
  void OnCollisionEnter(const eng::Collision2D& collision) override;

  // look = (GetRotationRatio() + 1 - angle / 360) modulo 1, the remainder keeping its sign, with
  // angle the direction to the target in [0, 360).
  void LookAt(const eng::GameObject& target);
  void DoBlink();
  void DoHitBlink();
  // The object's rotation modulo 360 (sign kept), over 360.
  float GetRotationRatio() const;
  static float GetTimeToBlink();
  static float LookValue(float rotationRatio, float angleDegrees);
  float TimeToBlink() const { return _timeToBlink; }

 private:
  void Play(eng::Animation* clipPlayer, const char* name);
  float _timeToBlink = 0;
};

#pragma once
// A fly: walks, or flies between StartFlying and StopFlying, holding the height 6 units above where
// it took off by wing flaps and levelling its tilt while the target is in reach and it is in its
// territory. Its charge is aimed at a point 4.5 units above the target's body.
#include "engine/core/Ref.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/effects/FlySound.h"

class AIFly : public AITemplate {
  ENG_TYPE(AIFly, AITemplate)

  static constexpr float CHARGE = 1700;
  static constexpr float AIM_ABOVE = 4.5f;
  static constexpr float FLY_HEIGHT = 6;
  static constexpr float FLAP = 350;

  float maxCorrectionForce = 100;
  float maxVelocity = 100;  // degrees per second
  float force = 1;          // levelling torque per degree of tilt
  eng::Ref<FlySound> flySound;

  void Fields(eng::FieldVisitor& v) {
    v("maxCorrectionForce", maxCorrectionForce);
    v("maxVelocity", maxVelocity);
    v("force", force);
    v("flySound", flySound);
  }
  static void Methods(eng::MethodTable<AIFly>& m) {
    m.Add("Charge", &AIFly::Charge);
    m.Add("StartFlying", &AIFly::StartFlying);
    m.Add("StopFlying", &AIFly::StopFlying);
    m.Add("FlapWings", &AIFly::FlapWings);
  }

  void Charge();
  void StartFlying();
  void StopFlying() { _isFlying = false; }
  // Only while flying: the flap sound, and a lift of 350 while below the fly height.
  void FlapWings();
  // Torque -tilt x force, limited to maxCorrectionForce, not added beyond maxVelocity that way.
  void KeepLevel();
  // The torque KeepLevel adds for a tilt (degrees) and an angular velocity; 0 for none.
  float LevelTorque(float tilt, float angularVelocity) const;
  float GetDeltaYToStartFlyPos() const;
  bool IsFlying() const { return _isFlying; }

 protected:
  void UpdateWhileAlive() override;

 private:
  eng::Vec2 _startFlyPos;
  bool _isFlying = false;
};

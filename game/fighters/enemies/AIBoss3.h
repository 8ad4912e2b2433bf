#pragma once
// The third boss: rakes the arena with its laser (turning or aiming), poisons every fighter around
// it and slams them all to the ground, and lunges at the target while it stands on the ground. Its
// moves are called by its clips through key-frame events; the laser is off at start and at death.
#include "engine/physics/LayerMask.h"
#include "game/fighters/enemies/AITemplateBoss.h"

class Laser;

class AIBoss3 : public AITemplateBoss {
  ENG_TYPE(AIBoss3, AITemplateBoss)

  static constexpr float AREA_RADIUS = 1000;  // poison and the throw reach the whole arena

  eng::Ref<Laser> laser;
  eng::LayerMask poisonMask;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<AIBoss3>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void Died(eng::Vec2 pos) override;

  // ---- moves ----
  void Charge();
  void TurnOnLaser();
  void TurnOffLaser();
  void LaserModeRotate();
  void LaserModeAim();
  void ApplyPoisonToAll();
  void ThrowToTheGround();

 private:
  // The bodies of the colliders on poisonMask around the boss, other than its own, once each.
  std::vector<eng::Collider2D*> OthersAround() const;
};

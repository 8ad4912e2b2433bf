#pragma once
// The common part of every boss: one level above the enemy draw, life level x 20 + 40 and barely
// more strength ((level - 1) x 0.5 / 15 + 1), an armour whose parts must be broken off before pushes
// cost it life or move it, ground keeping every frame while alive, the armour state fed to its state
// machine ("ArmourRatio", trigger "ArmourGone"), and boss kills counted in two statistics unless the
// player died first.
#include "engine/assets/ContentValidation.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/enemies/Armour.h"
#include "game/modes/Stat.h"

class AITemplateBoss : public AITemplate, public eng::ContentValidated {
  ENG_TYPE(AITemplateBoss, AITemplate)

  static constexpr const char* ARMOUR_RATIO_PARAMETER = "ArmourRatio";
  static constexpr const char* ARMOUR_GONE_TRIGGER = "ArmourGone";

  Stat* statBossesKilled = nullptr;
  Stat* statThisBossKills = nullptr;
  bool _tryToStayOnGround = true;
  float groundingForce = 400;
  float stayOnLandForce = 3000;
  eng::Ref<Armour> armour;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<AITemplateBoss>& m);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Died(eng::Vec2 pos) override;
  void ValidateContent(eng::ContentIssues& issues) override;

  // Ground keeping on / off (also from key-frame events); each writes its call to the debug log.
  void TryToStayOnGround();
  void StopTryToStayOnGround();
  bool IsTryingToStayOnGround() const { return _tryToStayOnGround; }

 protected:
  void UpdateWhileAlive() override;

 private:
  void OnArmourChanged();
  void OnArmourGone();
  eng::Ref<Armour> _subscribed;
};

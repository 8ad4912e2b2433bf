#pragma once
// An enemy's overhead widget: the level label ("LVL " and the enemy level) and a strength bar that
// follows the push force (life / full life); every loss of life pops up "-" and the amount lost at
// the widget. It hides at death (and when a non-regenerating fighter runs out of life) and comes
// back with a full bar when the fighter is resurrected.
#include "engine/core/Ref.h"
#include "game/fighters/body/IDeath.h"
#include "game/fighters/effects/IResetableEffect.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class PushForce;

class AttackAndDefence : public Pauseable, public IDeath, public IResetableEffect {
  ENG_TYPE(AttackAndDefence, Pauseable)

  eng::Ref<eng::Text> _textAttack;
  eng::Ref<eng::Image> _barStrength;

  void Fields(eng::FieldVisitor& v);

  // Finds the push force on this object or above and follows its life.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void UpdateBar();
  void Died(Creature* creature, eng::Vec2 pos) override;
  void Revert() override;
  PushForce* GetPushForce() const { return _pushForce.Get(); }
  // The level after "LVL ": a boss's own level; any other fighter's read back from its strength.
  int ShownLevel() const;

 private:
  void OnLifeChanged() { UpdateBar(); }
  void OnLifeLost(float ratio, float amount);
  void OnNoLife();

  eng::Ref<PushForce> _pushForce;
};

#pragma once
// An enemy's look animation that also shows its attacks: when the AI announces an attack it plays
// the clip "Attack" and sets the state machine's trigger "Attack"; when the attack is done it plays
// "Rest". It starts resting.
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/effects/CreatureAnimation.h"

class EnemyAnimation : public CreatureAnimation {
  ENG_TYPE(EnemyAnimation, CreatureAnimation)

  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* REST = "Rest";

  eng::Ref<eng::Animation> _attack;  // clips "Attack" and "Rest"; may be empty
  eng::Ref<AITemplate> _aiTemplate;  // empty: the enemy on this object or its parents

  void Fields(eng::FieldVisitor& v) {
    v("_attack", _attack);
    v("_aiTemplate", _aiTemplate);
  }

  void OnStart() override;
  void OnDestroy() override;

  void OnAboutToAttack();
  void DidAttack();

 private:
  eng::Ref<AITemplate> _subscribed;
};

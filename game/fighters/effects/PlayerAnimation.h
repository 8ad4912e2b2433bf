#pragma once
// The player's body animation: besides the creature looks, every push swings the attack loop (held
// still, scrubbed over 0.35 of the loop centred on the current aim in about 0.175 s), and Celebrate
// plays the celebration when a game is won or ends.
#include "engine/core/Routine.h"
#include "game/fighters/effects/CreatureAnimation.h"

class ArrowMovement;

class PlayerAnimation : public CreatureAnimation {
  ENG_TYPE(PlayerAnimation, CreatureAnimation)

  static constexpr const char* ATTACK_LOOP = "AttackLoop";
  static constexpr const char* CELEBRATE = "Celebrate";

  eng::Ref<eng::Animation> _attackAnimation;
  eng::Ref<eng::Animation> _celebrationAnimation;
  eng::Ref<ArrowMovement> _arrowMovement;  // may be empty

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

  void Celebrate();

 private:
  void OnMove();
  eng::Routine Attack();
  eng::Ref<ArrowMovement> _subscribed;
};

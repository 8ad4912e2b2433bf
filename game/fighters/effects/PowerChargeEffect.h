#pragma once
// The power move's charge as the player sees it: the listed animations hold still and show the
// charge ratio as their position (0 no charge .. 1 full), and the ready sound plays when the charge
// is full. It never changes the physics.
#include <vector>

#include "engine/core/Ref.h"
#include "game/fighters/body/IDeath.h"
#include "game/fighters/effects/IResetableEffect.h"

#include "engine/core/Component.h"

class ArrowMovement;
class RandomSound;
namespace eng {
class Animation;
class AnimationState;
}  // namespace eng

class PowerChargeEffect : public eng::Component, public IResetableEffect, public IDeath {
  ENG_TYPE(PowerChargeEffect, eng::Component)

  eng::Ref<ArrowMovement> arrowMovement;
  std::vector<eng::Ref<eng::Animation>> animations;
  eng::Ref<RandomSound> readySound;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void Revert() override {}
  void Died(Creature*, eng::Vec2) override {}

  // The state an animation shows: the one playing, else its default clip's.
  static eng::AnimationState* ActiveState(eng::Animation& animation);

 private:
  void OnRatioChange();
  void OnDoneCharge();
  eng::Ref<ArrowMovement> _subscribed;
};

#pragma once
// One lesson of the tutorial: the rules activate one step at a time (its object and its island of
// the scene) and deactivate it after it raises Completed. A step watches one kind of player action;
// StepCompleted plays the completion sound and clips, and Completed follows by a delayed call (1 s
// with completion clips, else at the next delayed-call pass), never inside the finishing event.
// Destroying a step deactivates it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
class GameObject;
}  // namespace eng
class PlayerController;
class Player;
class RandomSound;
class SegmentStartPosition;

class HowToPlayStep : public eng::Component {
  ENG_TYPE(HowToPlayStep, eng::Component)

  eng::Event<> Completed;
  eng::Ref<PlayerController> playerController;
  eng::Ref<eng::GameObject> _segment;
  bool _disableIslandOnComplete = true;
  eng::Ref<SegmentStartPosition> start;
  eng::Ref<RandomSound> completeSound;
  std::vector<eng::Ref<eng::Animation>> completeAnimations;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<HowToPlayStep>& m);

  void OnDestroy() override { DeactivateStep(); }
  virtual void ActivateStep();
  virtual void DeactivateStep();
  void StepCompleted();
  void DelayedComplete() { Completed(); }

 protected:
  Player* GetPlayer() const;
};

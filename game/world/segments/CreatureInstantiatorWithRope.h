#pragma once
// Makes two creatures tied by a rope when a segment copy is created: both appear at their marks,
// a distance joint on the first (to the second's body) keeps them at most as far apart as they
// started while letting them bump into each other, the rope is drawn behind the first creature,
// and all three move under the instantiator's parent so the segment gathers them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class Creature;
class Rope;

class CreatureInstantiatorWithRope : public eng::Component {
  ENG_TYPE(CreatureInstantiatorWithRope, eng::Component)

  static constexpr int ROPE_ORDER_BELOW = 10;

  eng::Ref<eng::GameObject> _pos1;
  eng::Ref<eng::GameObject> _pos2;
  eng::Ref<Creature> _prefabCreature1;
  eng::Ref<Creature> _prefabCreature2;
  eng::Ref<Rope> _prefabRope;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;

  Creature* First() const { return _first.Get(); }
  Creature* Second() const { return _second.Get(); }
  Rope* GetRope() const { return _rope.Get(); }

 private:
  eng::Ref<Creature> _first;
  eng::Ref<Creature> _second;
  eng::Ref<Rope> _rope;
};

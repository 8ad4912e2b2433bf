#pragma once
// The death fan-out of one fighter: when `_creature` dies, every IDeath component on this object and
// below (inactive ones included, as found when this component was created) gets Died, in
// object-tree order. Components destroyed since are skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/IDeath.h"
#include "game/fighters/body/InterfaceList.h"

class DeathEffectInstantiator : public eng::Component {
  ENG_TYPE(DeathEffectInstantiator, eng::Component)

  eng::Ref<Creature> _creature;  // empty: the creature of this object or its parents

  void Fields(eng::FieldVisitor& v) { v("_creature", _creature); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  size_t ItemCount() const { return _items.size(); }

 private:
  void OnDead(Creature* creature, eng::Vec2 pos);

  InterfaceList<IDeath> _items;
  eng::Ref<Creature> _subscribed;
};

#pragma once
// The player's pickup area (a trigger on its object). At each physics step, for every collider in
// the area whose own object carries a Collectable: ItemCollected(pickup), then pickup.Collect(this
// object). ItemCollected is raised whether or not the pickup accepts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Collectable;

class Collector : public eng::Component {
  ENG_TYPE(Collector, eng::Component)

  eng::Event<Collectable*> ItemCollected;
  bool canCollect = true;

  void Fields(eng::FieldVisitor& v) { v("canCollect", canCollect); }

  void OnTriggerStay(eng::Collider2D& other) override;
};

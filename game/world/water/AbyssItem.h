#pragma once
// Marks an object that can fall into an Abyss. An item is in at most one zone at a time; the zone
// holding it releases it when the item raises Leave or WasDestroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AbyssItem : public eng::Component {
  ENG_TYPE(AbyssItem, eng::Component)

  // Sits below another item in the hierarchy: taken in, but not listed by the zone.
  bool isChildItem = false;
  bool isInAbyss = false;
  bool canBeDestroyedByAbyss = true;

  eng::Event<AbyssItem*> WasDestroyed;
  eng::Event<AbyssItem*> Leave;

  void Fields(eng::FieldVisitor& v) {
    v("isChildItem", isChildItem);
    v("canBeDestroyedByAbyss", canBeDestroyedByAbyss);
  }

  // Raises Leave: the zone holding the item releases it (a fighter brought back to life).
  void LeaveAbyss() { Leave.Invoke(this); }
  void OnDestroy() override { WasDestroyed.Invoke(this); }
};

#pragma once
// Base of components that show the current belt: from its start until it is destroyed, OnChanged
// runs with the current look once when it starts and after every write of the belt's amount.
#include "engine/core/Component.h"

class Belt;
class CountedObject;
struct BeltStep;

class BeltConnection : public eng::Component {
  ENG_TYPE(BeltConnection, eng::Component)

  Belt* belt = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  // `step` is nullptr when the index names no authored look (shown as no belt). Here: nothing.
  virtual void OnChanged(const BeltStep* step) { (void)step; }

 private:
  void HandleChange(CountedObject*);
};

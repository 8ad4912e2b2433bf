#pragma once
// Every 30th frame (frame counter a multiple of 30) hands the memory freed since back to the
// system: the nearest this run time has to a forced full collection.
#include "engine/core/Component.h"

class GarbageCollection : public eng::Component {
  ENG_TYPE(GarbageCollection, eng::Component)
  void OnUpdate() override;
  // How many collections this component has forced (for diagnostics).
  int Collections() const { return _collections; }

 private:
  int _collections = 0;
};

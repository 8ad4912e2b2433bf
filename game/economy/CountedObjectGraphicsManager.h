#pragma once
// Lists the graphics of the counted objects and finds them by the counted object's id, so one entry
// serves every asset with the same saveId. The list is authored on the manager's template.
#include <vector>

#include "game/economy/CountedObjectGraphics.h"
#include "game/framework/managers/ManagerInstance.h"

class CountedObjectGraphicsManager : public ManagerInstance<CountedObjectGraphicsManager> {
  ENG_TYPE(CountedObjectGraphicsManager, ManagerInstance<CountedObjectGraphicsManager>)

  std::vector<CountedObjectGraphics*> _countedObjectGraphics;
  void Fields(eng::FieldVisitor& v) { v("_countedObjectGraphics", _countedObjectGraphics); }

  // The first entry whose counted object has the same GetId(); nullptr when none.
  CountedObjectGraphics* GetGraphicsFor(CountedObject* countedObject);
  bool DoesExist(CountedObject* countedObject) { return GetGraphicsFor(countedObject) != nullptr; }
};

#pragma once
// Keeps a list of the counted objects seen; nothing in the game asks it yet.
#include <vector>

#include "game/economy/CountedObject.h"
#include "game/framework/managers/ManagerInstance.h"

class CountedObjectManager : public ManagerInstance<CountedObjectManager> {
  ENG_TYPE(CountedObjectManager, ManagerInstance<CountedObjectManager>)

  void InitManager() override;
  // True when the object is already listed; otherwise lists it and answers false.
  bool CheckIfInited(CountedObject* countedObject);

 private:
  std::vector<CountedObject*> _currencyTypes;
};

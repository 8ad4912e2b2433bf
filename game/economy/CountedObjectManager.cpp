/*
 * Records objects by pointer, so two assets with the same id count as two.
 */
#include "game/economy/CountedObjectManager.h"

#include <algorithm>

void CountedObjectManager::InitManager() {
  ManagerInstance<CountedObjectManager>::InitManager();
  // After this, objects listed before are answered as new again.
  _currencyTypes.clear();
}

bool CountedObjectManager::CheckIfInited(CountedObject* countedObject) {
  if (std::find(_currencyTypes.begin(), _currencyTypes.end(), countedObject) != _currencyTypes.end())
    return true;
  _currencyTypes.push_back(countedObject);
  return false;
}

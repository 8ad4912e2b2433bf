#pragma once
// Base of the collections the player completes (skins).
#include <string>

#include "engine/core/Asset.h"

class InGameCollection : public eng::Asset {
  ENG_TYPE(InGameCollection, eng::Asset)

  virtual std::string GetName() { return ""; }
  virtual int GetCollectionSize() { return 0; }
  virtual int GetCollectedAmount() { return 0; }
  bool IsCompleted() { return GetCollectionSize() == GetCollectedAmount(); }
  // Collected over size, 0..1; 0 for an empty collection.
  float GetCompletionRatio() {
    int size = GetCollectionSize();
    return size > 0 ? static_cast<float>(GetCollectedAmount()) / static_cast<float>(size) : 0.0f;
  }
};

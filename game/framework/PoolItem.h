#pragma once
// Marks a pooled object. The object is free for reuse while it is inactive: deactivating it puts it
// back in its pool.
#include "engine/core/Component.h"

class PoolItem : public eng::Component {
  ENG_TYPE(PoolItem, eng::Component)

  bool wasAddedViaPool = false;

  void OnEnable() override { _poolable = false; }
  // Marks the item free, then PutBackInPool().
  void OnDisable() override;
  // Deactivates the item's object. Subclasses call it when their display has finished.
  virtual void PutBackInPool();
  bool IsPoolable() const { return _poolable; }

 private:
  bool _poolable = false;
};

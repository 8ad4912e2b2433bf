/*
 * Deactivating the object brings OnDisable, which marks the item free and calls PutBackInPool
 * again, so an override must bear a repeated call.
 */
#include "game/framework/PoolItem.h"

#include "engine/core/GameObject.h"

void PoolItem::OnDisable() {
  _poolable = true;
  PutBackInPool();
}

void PoolItem::PutBackInPool() {
  gameObject().SetActive(false);
}

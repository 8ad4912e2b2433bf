/*
 * Performs the part of a collection that pickups share. Derived classes that add rewards call
 * CollectBase and continue when it returns true, as Coin does.
 */
#include "game/world/pickups/Collectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/sound/RandomSound.h"

void Collectable::Fields(eng::FieldVisitor& v) {
  v("_itemsToDestroyUponCollect", _itemsToDestroyUponCollect);
  v("_itemsToHideUponCollect", _itemsToHideUponCollect);
  v("_sound", _sound);
  v("canBeCollected", canBeCollected);
}

void Collectable::Collect(eng::GameObject* other) {
  CollectBase(other);
}

bool Collectable::CollectBase(eng::GameObject* other) {
  if (!canBeCollected) return false;
  // Subscribers run before the listed objects are destroyed or hidden, so they still find the
  // pickup as it was when touched.
  if (onCollected.hasSubscribers()) onCollected.Invoke(other);
  if (RandomSound* sound = _sound.Get()) sound->Play(true);
  if (auto* collider = gameObject().GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
  // References that have become empty are skipped in both lists.
  for (auto& item : _itemsToDestroyUponCollect)
    if (eng::GameObject* go = item.Get()) eng::Destroy(go);
  for (auto& item : _itemsToHideUponCollect)
    if (eng::GameObject* go = item.Get()) go->SetActive(false);
  return true;
}

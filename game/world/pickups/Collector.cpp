#include "game/world/pickups/Collector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/world/pickups/Collectable.h"

void Collector::OnTriggerStay(eng::Collider2D& other) {
  if (!canCollect) return;
  eng::Ref<Collectable> pickup(other.gameObject().GetComponent<Collectable>());
  if (!pickup) return;
  ItemCollected.Invoke(pickup.Get());
  // A handler may have destroyed the pickup or this collector.
  if (Collectable* p = pickup.Get()) p->Collect(&gameObject());
}

/*
 * Keeps intake and release of items symmetrical: a trigger contact reaches FallIntoAbyss, which
 * marks, subscribes to, lists and announces the item before the kind's reaction runs. LeaveAbyss
 * undoes the mark, the subscriptions and the listing, whether an item event or OnDestroy calls it.
 * The item's own isInAbyss flag is what stops a second intake.
 */
#include "game/world/water/Abyss.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/water/AbyssItem.h"
#include "game/world/water/WaterMesh.h"

void Abyss::Fields(eng::FieldVisitor& v) {
  v("mesh", mesh);
  v("_cleanUpAfterX", _cleanUpAfterX);
}

void Abyss::OnTriggerEnter(eng::Collider2D& other) {
  FallIntoAbyss(other.gameObject().GetComponent<AbyssItem>());
}

void Abyss::FallIntoAbyss(AbyssItem* item) {
  if (!item || item->isInAbyss) return;
  eng::Ref<AbyssItem> held(item);
  item->isInAbyss = true;
  const int layer = eng::LayerMask::NameToLayer(FLOATING_LAYER);
  if (layer >= 0) item->gameObject().SetLayer(layer);

  // Empty references go first, so the count covers living items and the search below never
  // dereferences a dead one.
  std::erase_if(_items, [](const eng::Ref<AbyssItem>& r) { return !r; });
  // The newcomer is not listed yet: with a limit of 6, the cleanup starts when an item arrives
  // while 7 are listed.
  if (_cleanUpAfterX != -1 && static_cast<int>(_items.size()) > _cleanUpAfterX) {
    auto oldest = std::find_if(_items.begin(), _items.end(),
                               [](const eng::Ref<AbyssItem>& r) { return r->canBeDestroyedByAbyss; });
    if (oldest != _items.end()) eng::Destroy(&(*oldest)->gameObject());
  }

  // Child items subscribe too; being unlisted, they are released only through these events.
  item->Leave.Add(this, &Abyss::LeaveAbyss);
  item->WasDestroyed.Add(this, &Abyss::LeaveAbyss);
  if (!item->isChildItem) _items.push_back(held);
  Enter.Invoke(item);
  if (!held) return;  // a handler destroyed it at once

  eng::Rigidbody2D* body = item->gameObject().GetComponent<eng::Rigidbody2D>();
  // A speed of 40 gives 0.5; 80 or more gives 1.
  const float ratio = body ? std::min(1.0f, body->velocity().length() * SPEED_TO_RATIO) : 0.5f;
  ParseFallIntoAbyss(item, body, ratio);
}

void Abyss::LeaveAbyss(AbyssItem* item) {
  if (!item) return;
  item->Leave.Remove(this, &Abyss::LeaveAbyss);
  item->WasDestroyed.Remove(this, &Abyss::LeaveAbyss);
  item->isInAbyss = false;
  std::erase_if(_items, [item](const eng::Ref<AbyssItem>& r) { return !r || r.Get() == item; });
  ParseLeaveAbyss(item);
  Leave.Invoke(item);
}

void Abyss::ParseFallIntoAbyss(AbyssItem*, eng::Rigidbody2D* body, float ratio) {
  WaterMesh* surface = mesh.Get();
  if (surface && body) surface->WaveAtPosition(body->position().x, ratio * WAVE_POWER);
}

void Abyss::OnDestroy() {
  Pauseable::OnDestroy();
  while (!_items.empty()) {
    eng::Ref<AbyssItem> first = _items.front();
    AbyssItem* item = first.Get();
    if (!item) {
      _items.erase(_items.begin());
      continue;
    }
    // LeaveAbyss unlists the item, which lets the loop end, and unsubscribes before Destroy, so
    // WasDestroyed does not release it twice.
    LeaveAbyss(item);
    if (item->canBeDestroyedByAbyss) eng::Destroy(&item->gameObject());
  }
}

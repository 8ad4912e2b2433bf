/*
 * Listens to the Abyss on its own object and keeps, in _held, the original drag of each body it
 * slows, so that OnLeave can restore it. Items without a body are ignored on both ways.
 */
#include "game/world/water/WaterDrag.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/water/Abyss.h"
#include "game/world/water/AbyssItem.h"

void WaterDrag::ValidateContent(eng::ContentIssues& issues) {
  // Written as a negation so that NaN is reported too.
  if (!(drag >= 0)) issues.Report("drag", "expected a drag of 0 or more; it is " + std::to_string(drag));
}

void WaterDrag::OnStart() {
  Abyss* abyss = gameObject().GetComponent<Abyss>();
  if (!abyss) {
    eng::Debug::LogError("WaterDrag on " + gameObject().name + ": no water or abyss on its object to hold back");
    return;
  }
  abyss->Enter.Add(this, &WaterDrag::OnEnter);
  abyss->Leave.Add(this, &WaterDrag::OnLeave);
  _abyss.Reset(abyss);
}

void WaterDrag::OnDestroy() {
  if (Abyss* abyss = _abyss.Get()) {
    abyss->Enter.Remove(this, &WaterDrag::OnEnter);
    abyss->Leave.Remove(this, &WaterDrag::OnLeave);
  }
  _abyss.Reset();
}

void WaterDrag::OnEnter(AbyssItem* item) {
  eng::Rigidbody2D* body = item ? item->gameObject().GetComponent<eng::Rigidbody2D>() : nullptr;
  if (!body) return;
  // The body's own drag must be stored before SetDrag overwrites it.
  _held.push_back({eng::Ref<AbyssItem>(item), body->drag()});
  // Drag is only ever raised: with 15 here, a body of 2 gets 15 and one of 20 keeps 20.
  body->SetDrag(std::max(body->drag(), drag));
}

void WaterDrag::OnLeave(AbyssItem* item) {
  auto it = std::find_if(_held.begin(), _held.end(), [item](const Held& h) { return h.item.Get() == item; });
  if (it == _held.end()) return;
  if (eng::Rigidbody2D* body = item->gameObject().GetComponent<eng::Rigidbody2D>()) body->SetDrag(it->drag);
  _held.erase(it);
  // Clears entries of destroyed items; it runs last because it would invalidate `it`.
  std::erase_if(_held, [](const Held& h) { return !h.item; });
}

/*
 * Flies pooled indicators along curves. Add starts the Spawn routine, which sets up one item at a
 * time and appends it to `_items`; OnUpdate advances the listed items until their ratio reaches 1,
 * then unlists them, runs their callback and returns them to the pool. The state of a flight lives
 * in its item, so overlapping Add calls can share the one list.
 */
#include "game/ui/hud/GainIndicators.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/framework/PoolManager.h"

namespace {
// A uniform point inside the unit circle (square root of the radius keeps the density even).
eng::Vec2 InsideUnitCircle() {
  float angle = eng::Random::Range(0.0f, 6.2831853f);
  float radius = std::sqrt(eng::Random::value());
  return eng::Vec2(std::cos(angle), std::sin(angle)) * radius;
}
}  // namespace

void GainIndicators::OnStart() {
  if (xp) xp->SetActive(false);
}

// A quadratic Bezier curve: r = 0 gives startPt and r = 1 gives endPt. At r = 0.5 the three points
// weigh 0.25, 0.5 and 0.25, so weightPt bends the path without lying on it.
eng::Vec2 GainIndicators::GetCurvePoint(eng::Vec2 startPt, eng::Vec2 endPt, eng::Vec2 weightPt, float r) {
  float u = 1 - r;
  return startPt * (u * u) + weightPt * (2 * u * r) + endPt * (r * r);
}

void GainIndicators::Add(eng::Vec2 from, eng::Vec2 to, int amount, std::function<void()> callback) {
  if (amount <= 0) return;
  if (!xp) {
    eng::Debug::LogError("GainIndicators on " + gameObject().name + " has no indicator template; set xp");
    return;
  }
  StartRoutine(Spawn(from, to, amount, std::move(callback)));
}

eng::Routine GainIndicators::Spawn(eng::Vec2 from, eng::Vec2 to, int amount, std::function<void()> callback) {
  for (int i = 0; i < amount; ++i) {
    // Looked up again for each item, since the template can disappear while the routine waits
    // between spawns.
    eng::GameObject* templ = xp.Get();
    if (!templ) co_return;
    PoolItem* pooled = PoolManager::script()->Get(*templ, transform().position(), 0, true, false);
    auto* item = dynamic_cast<GainIndocatorItem*>(pooled);
    if (!item) {
      eng::Debug::LogError("The gain indicator template " + templ->name +
                           " has no GainIndocatorItem; add one");
      if (pooled) pooled->gameObject().SetActive(false);
      co_return;
    }
    item->transform().SetParent(&transform(), false);
    item->from = from + InsideUnitCircle() * 2.0f;
    item->to = to;
    // The bend lies a fifth of the way along, with 10 added to y: a flight from (0, 0) to (100, 0)
    // gets (20, 10).
    item->weight = item->from + (item->to - item->from) * 0.2f + eng::Vec2(0, 10);
    item->ratio = 0;
    item->callback = callback;
    item->duration = eng::Random::Range(0.5f, 0.7f);
    item->transform().SetPosition(from);
    item->gameObject().SetActive(true);
    // Activating a UI copy lays it out again from its anchors: it starts where it was placed.
    item->transform().SetPosition(from);
    _items.emplace_back(item);
    co_await eng::WaitSeconds(SPAWN_INTERVAL);
  }
}

void GainIndicators::OnUpdate() {
  const float z = transform().parent() ? transform().parent()->position().z : transform().position().z;
  for (size_t i = 0; i < _items.size();) {
    GainIndocatorItem* item = _items[i].Get();
    if (!item) {
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    item->ratio += item->duration > 0 ? eng::Time::deltaTime() / item->duration : 1.0f;
    float e = eng::EaseValue(eng::Ease::InOutExpo, item->ratio);
    eng::Vec2 p = GetCurvePoint(item->from, item->to, item->weight, e);
    item->transform().SetPosition(eng::Vec3(p, z));
    // Full size up to e = 0.8, then linearly down to 0: e = 0.9 gives 0.5.
    float s = 1 - std::clamp((e - 0.8f) / 0.2f, 0.0f, 1.0f);
    item->transform().SetLocalScale(eng::Vec2(s, s));
    if (item->ratio >= 1) {
      // Unlisted before the callback runs, so a callback that calls Add does not meet the finished
      // item. The index stays put because the next item has moved into this slot.
      _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
      std::function<void()> arrived = item->callback;
      if (arrived) arrived();
      item->PutBackInPool();
      continue;
    }
    ++i;
  }
}

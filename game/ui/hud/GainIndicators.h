#pragma once
// The scene's flying gain indicators (XP icons flying from the fighter to the XP bar). Add spawns
// `amount` indicators 0.03 s apart from the pool of `xp`; each flies 0.5..0.7 s with an exponential
// ease in and out, shrinks over the last fifth of its eased path, runs the callback on arrival and
// goes back to the pool. Indicators move in spawn order, every frame, for the component's life.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/framework/managers/StaticInstance.h"
#include "game/ui/hud/GainIndocatorItem.h"

class GainIndicators : public StaticInstance<GainIndicators> {
  ENG_TYPE(GainIndicators, StaticInstance<GainIndicators>)

  static constexpr float SPAWN_INTERVAL = 0.03f;

  eng::Ref<eng::GameObject> xp;  // the indicator template, a scene object deactivated at start

  void Fields(eng::FieldVisitor& v) { v("xp", xp); }

  void OnStart() override;
  void OnUpdate() override;
  // Starts spawning; `callback` (may be empty) runs once per arriving indicator.
  void Add(eng::Vec2 from, eng::Vec2 to, int amount, std::function<void()> callback = {});
  static eng::Vec2 GetCurvePoint(eng::Vec2 startPt, eng::Vec2 endPt, eng::Vec2 weightPt, float ratio);
  size_t InFlight() const { return _items.size(); }

 private:
  eng::Routine Spawn(eng::Vec2 from, eng::Vec2 to, int amount, std::function<void()> callback);
  std::vector<eng::Ref<GainIndocatorItem>> _items;
};

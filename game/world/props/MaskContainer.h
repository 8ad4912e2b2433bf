#pragma once
// The circular arena: one per game scene, at the arena's centre with radius `dist`. A position is
// inside when its distance from the centre in the plane is below `dist` (a point on the rim is
// outside). The scene's instance registers itself when created; it is never created on demand, so
// every user that needs it requires one in the scene.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/managers/StaticInstance.h"

class WorldBorder;

class MaskContainer : public StaticInstance<MaskContainer> {
  ENG_TYPE(MaskContainer, StaticInstance<MaskContainer>)

  // A marker of the rim; no behaviour uses it.
  eng::Ref<eng::GameObject> _edge;
  float dist = 10;
  eng::Ref<WorldBorder> border;

  void Fields(eng::FieldVisitor& v);

  bool IsInsideMask(const eng::GameObject& target) const {
    return IsInsideMask(target.transform().position2());
  }
  bool IsInsideMask(eng::Vec2 position) const;
  // Distance from the centre over `dist`; 0 beyond the rim. `dist` must be positive.
  float RatioToEdge(eng::Vec2 position) const;
  // The rim's colour (the border renderer's colour); nothing without a border.
  void Colorize(eng::Color color);
};

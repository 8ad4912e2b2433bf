/*
 * Answers distance questions about the circle around its own position and passes a colour through
 * to the rim's renderer.
 */
#include "game/world/props/MaskContainer.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/props/WorldBorder.h"

void MaskContainer::Fields(eng::FieldVisitor& v) {
  v("_edge", _edge);
  v("dist", dist);
  v("border", border);
}

bool MaskContainer::IsInsideMask(eng::Vec2 position) const {
  return eng::Vec2::Distance(transform().position2(), position) < dist;
}

float MaskContainer::RatioToEdge(eng::Vec2 position) const {
  // With dist 10, a point 4 away gives 0.4, and one 12 away gives 1.2, which becomes 0.
  const float ratio = 1.0f / dist * eng::Vec2::Distance(transform().position2(), position);
  return ratio > 1.0f ? 0.0f : ratio;
}

void MaskContainer::Colorize(eng::Color color) {
  if (WorldBorder* rim = border.Get())
    if (eng::MeshRenderer* material = rim->GetMaterial()) material->color = color;
}

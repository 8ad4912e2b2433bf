#pragma once
// Thick polylines: legs, ropes, trails, outlines. Width and colour run linearly along the line's
// length from the first point to the last; corners are mitred (clamped to miterLimit half-widths).
#include <span>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Transform2D.h"

namespace eng {

struct LineStyle {
  float startWidth = 0.1f;  // world units (before the transform's scale)
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool loop = false;        // joins the last point back to the first
  float miterLimit = 4.0f;  // longest corner extension, in half-widths
};

// Appends the line through points (local to transform) as one item. Fewer than two distinct points
// draw nothing. Consecutive equal points are skipped.
void DrawLine(DrawList& list, const DrawOrder& order, std::span<const Vec2> points, const LineStyle& style,
              const Transform2D& transform = {}, BlendMode blend = BlendMode::Alpha);

}  // namespace eng

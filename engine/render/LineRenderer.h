#pragma once
// Draws a thick polyline through its points: legs, ropes, trails, flashes. Points are in world
// units (useWorldSpace, the default) or local to the object. Width and colour run from the start
// values at the first point to the end values at the last.
#include <vector>

#include "engine/render/LineStyle.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
  ENG_TYPE(LineRenderer, Renderer)

  std::vector<Vec2> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool loop = false;
  BlendMode blend = BlendMode::Alpha;

  void Fields(FieldVisitor& v);

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Resizes the point list; new points are at the origin. A negative count is refused (asserts).
  void SetPositionCount(int count);
  // Index out of range: asserts and does nothing (reads give the origin).
  void SetPosition(int index, Vec2 position);
  void SetPosition(int index, Vec3 position) { SetPosition(index, position.xy()); }
  Vec2 GetPosition(int index) const;
  void SetPositions(std::span<const Vec2> points) { positions.assign(points.begin(), points.end()); }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
  }

  void Submit(RenderContext& context) override;
};

}  // namespace eng

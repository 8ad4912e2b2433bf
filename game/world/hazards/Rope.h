#pragma once
// The drawn rope between two joined bodies: a line from `start` to `end` that sags one unit at its
// middle (none at the ends), with round(joint distance x 4) points, or two (a straight line) when
// `linear`. A rope too short for two points draws its one point at `start`, or none. The points
// are rewritten after every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class DistanceJoint2D;
class GameObject;
class LineRenderer;
}  // namespace eng

class Rope : public eng::Component {
  ENG_TYPE(Rope, eng::Component)

  static constexpr float POINTS_PER_UNIT = 4;
  static constexpr float SAG = 1;
  static constexpr int MAX_POINTS = 4096;  // a runaway joint distance draws no more than this

  eng::Ref<eng::GameObject> start;
  eng::Ref<eng::GameObject> end;
  eng::Ref<eng::DistanceJoint2D> joint;
  eng::Ref<eng::LineRenderer> _line;
  bool linear = false;

  void Fields(eng::FieldVisitor& v);

  // Sizes the line's point list.
  void OnStart() override;
  void OnAfterFrame() override;
  int PointCount() const { return _count; }

 private:
  int _count = 0;
};

#pragma once
// A canvas graphic drawing a thick polyline through points in its local space (progress lines,
// paths between markers), in the graphic's colour. Fewer than two distinct points draw nothing.
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

class UiLine : public Graphic {
  ENG_TYPE(UiLine, Graphic)

  std::vector<Vec2> positions;
  float width = 6;

  void Fields(FieldVisitor& v);

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Resizes the point list; new points are at the origin. A negative count is refused.
  void SetPositionCount(int count);
  // An index out of range is ignored.
  void SetPosition(int index, Vec2 position);
  void SetPosition(int index, Vec3 position) { SetPosition(index, position.xy()); }
  Vec2 GetPosition(int index) const;

  void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace eng

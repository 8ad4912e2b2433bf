#pragma once
// Arranges the active child rectangles of its object on each layout pass (children with a
// LayoutElement that ignores layout stay where they are). Children are anchored to the group's top
// left corner and placed inside the padding; childAlignment places the block when it is smaller
// than the group. Call MarkLayoutForRebuild after changing settings from code; the arrangement is
// applied by the next layout pass (or Canvas::ForceUpdateCanvases).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace eng {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void Fields(FieldVisitor& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

class LayoutGroup : public Component {
  ENG_TYPE(LayoutGroup, Component)

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The children this group arranges, in sibling order.
  std::vector<RectTransform*> layoutChildren() const;
  // The size the children need (with padding), from their preferred sizes.
  virtual Vec2 preferredSize() const { return {}; }
  // Places (and, where asked, sizes) the children.
  virtual void Arrange() {}
  void MarkLayoutForRebuild() {}  // every pass arranges; kept for callers that say so

  void Fields(FieldVisitor& v);

 protected:
  // Where a block of `size` starts inside the padded area along an axis (0 x, 1 y from the top).
  float StartOffset(int axis, float blockSize) const;
  Vec2 innerSize() const;
};

// The preferred size of a rectangle for layout: a LayoutElement's override, else its text's or its
// layout group's preferred size (as of the last layout pass), else its current size.
Vec2 LayoutPreferredSize(const RectTransform& rt);

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENG_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

  float spacing = 0;
  // Control: the group sets the children's size on that axis to their preferred size (or, with
  // force-expand, the share of the space). Without control, force-expand spreads the children out.
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  Vec2 preferredSize() const override;
  void Arrange() override;
  void Fields(FieldVisitor& v);

 protected:
  bool _vertical = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
  HorizontalLayoutGroup() { _vertical = false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
  VerticalLayoutGroup() { _vertical = true; }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of cellSize, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
  ENG_TYPE(GridLayoutGroup, LayoutGroup)

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  // at least 1

  // Columns and rows for `count` children at the group's current width.
  void GridShape(int count, int& columns, int& rows) const;
  Vec2 preferredSize() const override;
  void Arrange() override;
  void Fields(FieldVisitor& v);
};

}  // namespace eng

ENG_ENUM(eng::GridConstraint, {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2})

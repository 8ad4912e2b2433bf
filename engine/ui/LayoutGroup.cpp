/*
 * Works out how much room a group's children need and where each one goes. Sizes flow upwards:
 * preferredSize asks LayoutPreferredSize for the children it controls, which in turn asks nested
 * groups. Positions flow downwards: Arrange sizes a block of children, lets StartOffset align it
 * inside the padding, and writes each child as an inset from the parent's left and top edges.
 * Nothing is cached, so both read the children and the group's own size as they are at the call.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
float Axis(Vec2 v, int a) {
  return a == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int a, float value) {
  (a == 0 ? v.x : v.y) = value;
}
}  // namespace

// An enabled group wins over an enabled text, and either replaces the current size. A
// LayoutElement then overrides each axis by itself: preferredWidth 80 with preferredHeight -1
// fixes the width and keeps the height found so far.
Vec2 LayoutPreferredSize(const RectTransform& rt) {
  Vec2 out = rt.size();
  if (auto* group = rt.gameObject().GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
    out = group->preferredSize();
  else if (auto* text = rt.gameObject().GetComponent<Text>(); text && text->isActiveAndEnabled())
    out = {text->preferredWidth(), text->preferredHeight()};
  if (auto* le = rt.gameObject().GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
    if (le->preferredWidth >= 0) out.x = le->preferredWidth;
    if (le->preferredHeight >= 0) out.y = le->preferredHeight;
  }
  return out;
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    GameObject& go = child->gameObject();
    // Objects being destroyed can still be in the child list; counting them would leave a gap in
    // the arrangement.
    if (!go.activeInHierarchy() || go.isDestroying()) continue;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = go.GetComponent<LayoutElement>(); le && le->isActiveAndEnabled() && le->ignoreLayout)
      continue;
    out.push_back(rt);
  }
  return out;
}

Vec2 LayoutGroup::innerSize() const {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  Vec2 s = rt ? rt->size() : Vec2{};
  return {s.x - static_cast<float>(padding.horizontal()), s.y - static_cast<float>(padding.vertical())};
}

// The free space is split by the alignment's fraction: padding 10, inner size 180, a block of 100
// and fraction 0.5 give 10 + 80 * 0.5 = 50. A block larger than the inner size makes the free
// space negative, so at 0.5 it sticks out equally on both sides.
float LayoutGroup::StartOffset(int axis, float blockSize) const {
  float inner = Axis(innerSize(), axis);
  float frac = Axis(TextAnchorFraction(childAlignment), axis);
  float pad = static_cast<float>(axis == 0 ? padding.left : padding.top);
  return pad + (inner - blockSize) * frac;
}

void LayoutGroup::Fields(FieldVisitor& v) {
  v("padding", padding);
  v("childAlignment", childAlignment);
}

// ---- horizontal and vertical ---------------------------------------------------------------------
Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
  // `a` is the axis the children are stacked along and `c` the one across it (0 is x, 1 is y), so
  // one body serves rows and columns.
  int a = _vertical ? 1 : 0, c = 1 - a;
  bool controlMain = a == 0 ? childControlWidth : childControlHeight;
  bool controlCross = c == 0 ? childControlWidth : childControlHeight;
  auto children = layoutChildren();
  float main = 0, cross = 0;
  for (RectTransform* child : children) {
    Vec2 pref = LayoutPreferredSize(*child), cur = child->size();
    // Sizes add up along the stack, while across it the largest child decides. Three children 40
    // wide with spacing 10 and padding 5 on each side ask for 120 + 20 + 10 = 150.
    main += Axis(controlMain ? pref : cur, a);
    cross = std::max(cross, Axis(controlCross ? pref : cur, c));
  }
  if (children.size() > 1) main += spacing * static_cast<float>(children.size() - 1);
  Vec2 out;
  SetAxis(out, a, main + static_cast<float>(a == 0 ? padding.horizontal() : padding.vertical()));
  SetAxis(out, c, cross + static_cast<float>(c == 0 ? padding.horizontal() : padding.vertical()));
  return out;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  int a = _vertical ? 1 : 0, c = 1 - a;
  bool controlMain = a == 0 ? childControlWidth : childControlHeight;
  bool controlCross = c == 0 ? childControlWidth : childControlHeight;
  bool expandMain = a == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool expandCross = c == 0 ? childForceExpandWidth : childForceExpandHeight;
  auto children = layoutChildren();
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Vec2 inner = innerSize();
  size_t n = children.size();

  std::vector<float> mainSize(n);
  // The return on an empty list above matters here: n is unsigned, and n - 1 would wrap round at
  // zero.
  float total = spacing * static_cast<float>(n - 1);
  for (size_t i = 0; i < n; ++i) {
    mainSize[i] = Axis(controlMain ? LayoutPreferredSize(*children[i]) : children[i]->size(), a);
    total += mainSize[i];
  }
  float share = 0;  // extra space per child when force-expanding
  // An inner width of 300 with three children of 60 and spacing 15 uses 210, so each child gets 30
  // more and the block fills the width exactly. When the children already need more than there is,
  // nobody is shrunk and the block overflows.
  if (expandMain && Axis(inner, a) > total) {
    share = (Axis(inner, a) - total) / static_cast<float>(n);
    total = Axis(inner, a);
  }
  float pos = StartOffset(a, total);
  float alignMain = Axis(TextAnchorFraction(childAlignment), a);
  for (size_t i = 0; i < n; ++i) {
    RectTransform* child = children[i];
    float slot = mainSize[i] + share;
    float size = controlMain ? slot : mainSize[i];
    // A controlled child fills its slot, so the inset is the slot's start. An uncontrolled one
    // keeps its size and is aligned within the slot: 60 in a slot of 90 at fraction 0.5 moves in
    // by 15.
    float inset = pos + (slot - size) * alignMain;
    float crossSize = Axis(child->size(), c);
    // Force-expand across the stack counts only for children whose size is controlled on that
    // axis.
    if (controlCross) crossSize = expandCross ? Axis(inner, c) : Axis(LayoutPreferredSize(*child), c);
    float crossInset = StartOffset(c, crossSize);
    // This call pins both anchors of the axis to one edge and overwrites the size, so even an
    // uncontrolled child must be given its own size again. A child that stretched with the group
    // has a fixed size afterwards.
    child->SetInsetAndSizeFromParentEdge(a == 0 ? RectEdge::Left : RectEdge::Top, inset, size);
    child->SetInsetAndSizeFromParentEdge(c == 0 ? RectEdge::Left : RectEdge::Top, crossInset, crossSize);
    pos += slot + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
  v("spacing", spacing);
  v("childControlWidth", childControlWidth);
  v("childControlHeight", childControlHeight);
  v("childForceExpandWidth", childForceExpandWidth);
  v("childForceExpandHeight", childForceExpandHeight);
  v("reverseArrangement", reverseArrangement);
}

// ---- grid ----------------------------------------------------------------------------------------
void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
  // At least 1, because the count is a divisor below.
  int fixed = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    // Rounds up: 7 children over 2 rows need (7 + 1) / 2 = 4 columns.
    columns = std::max(1, (count + fixed - 1) / fixed);
    return;
  } else {
    float step = cellSize.x + spacing.x;
    // n columns have only n - 1 gaps, so one extra spacing makes each column cost a full step:
    // width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small addend below keeps a
    // quotient just under a whole number from losing a column.
    float width = innerSize().x + spacing.x;
    columns = step > 0 ? std::max(1, static_cast<int>(std::floor(width / step + 1e-4f))) : 1;
  }
  rows = std::max(1, (count + columns - 1) / columns);
}

Vec2 GridLayoutGroup::preferredSize() const {
  int n = static_cast<int>(layoutChildren().size());
  int columns = 1, rows = 1;
  GridShape(n, columns, rows);
  // A flexible grid asks for a nearly square shape instead of using its current width, so the
  // answer does not depend on the size the group has now. Seven children give 3 columns and 3
  // rows.
  if (constraint == GridConstraint::Flexible) {
    columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    rows = std::max(1, (n + columns - 1) / columns);
  }
  float w = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  float h = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  return {w + static_cast<float>(padding.horizontal()), h + static_cast<float>(padding.vertical())};
}

void GridLayoutGroup::Arrange() {
  auto children = layoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  GridShape(n, columns, rows);
  // Two children in a grid with room for five columns are aligned as a block two cells wide, not
  // five.
  int usedColumns = std::min(columns, n);
  float blockW =
      static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
  float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  float x0 = StartOffset(0, blockW), y0 = StartOffset(1, blockH);
  for (int i = 0; i < n; ++i) {
    // Index 4 with 3 columns lands in column 1 of row 1, the second row from the top.
    int col = i % columns, row = i / columns;
    children[static_cast<size_t>(i)]->SetInsetAndSizeFromParentEdge(
        RectEdge::Left, x0 + static_cast<float>(col) * (cellSize.x + spacing.x), cellSize.x);
    children[static_cast<size_t>(i)]->SetInsetAndSizeFromParentEdge(
        RectEdge::Top, y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
  }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
  v("cellSize", cellSize);
  v("spacing", spacing);
  v("constraint", constraint);
  v("constraintCount", constraintCount);
}

}  // namespace eng

#pragma once
// The layout rectangle of a UI object, on top of its Transform. The rectangle is placed relative to
// the parent's rectangle by two anchors (normalised points of the parent rectangle), a pivot
// (normalised point of its own rectangle), the pivot's offset from the anchors (anchoredPosition) and
// the size beyond the anchors' span (sizeDelta). Rotation and scale are the Transform's.
//
// anchoredPosition is kept in the Transform's local position: moving the Transform directly (a tween
// of the world position, a re-parent) moves anchoredPosition by the same amount, and a change of the
// parent's size moves the Transform so that anchoredPosition stays. Every setter updates this object's
// and its descendants' Transforms before it returns, so world positions read right after are current.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
  ENG_TYPE(RectTransform, Component)

  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  // The rectangle in local space: its origin is the pivot.
  Rect rect() const;
  Vec2 size() const;
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors both ends to one parent edge and places the rectangle `inset` from it with `size`.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // Corners in world space, in the order bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec2 corners[4]) const;
  void GetLocalCorners(Vec2 corners[4]) const;
  // The world-space box around the corners (exact when nothing above is rotated).
  Rect worldRect() const;

  // The parent's rectangle, or an empty one at the origin for a root.
  RectTransform* parentRect() const;

  // Brings the Transforms of this subtree in line with the rectangles (the layout pass does this for
  // every canvas each frame; setters do it for their own subtree).
  void SyncTree();

  void OnCreate() override;
  void Fields(FieldVisitor& v);

 private:
  Vec2 anchorReference() const;  // where anchoredPosition is measured from, in parent space
  void PullTransform() const;    // takes up direct moves of the Transform
  void SyncSelf();

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  mutable Vec2 _anchoredPosition{};
  Vec2 _sizeDelta{100, 100};
  mutable Vec2 _writtenLocal{};  // the local position this component last gave the Transform
  mutable bool _synced = false;
};

}  // namespace eng

#pragma once
// A scroll view: its content rectangle (a child of the viewport) follows drags and keeps moving with
// inertia after release. Positions are the content's anchored position in the viewport's space;
// the normalised positions run 0..1 (horizontal 0 = left edge shown, vertical 0 = bottom, 1 = top).
// Movement is Elastic (pulled back inside with a spring), Clamped (never outside) or Unrestricted.
// Motion runs in the after-frame hooks on unscaled time, so a paused game still scrolls.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class RectTransform;
class Canvas;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENG_TYPE(ScrollRect, Component)

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second

  // Units per second in the viewport's space.
  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 v) { _velocity = v; }
  void StopMovement() { _velocity = {}; }
  bool isDragging() const { return _dragging; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(1, v); }

  // Raised with the normalised position whenever the content moved.
  Event<Vec2> onValueChanged;

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnAfterFrame() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v);

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  Bounds viewBounds() const;
  Bounds contentBounds() const;  // in the viewport's space, grown to the view's size when smaller
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetNormalizedPositionAxis(int axis, float value);
  bool PointerInView(const PointerEventData& e, Vec2& local) const;

  Vec2 _velocity{};
  bool _dragging = false;
  Vec2 _pointerStart{};
  Vec2 _contentStart{};
  Vec2 _prevPosition{};
  bool _hasPrev = false;
};

}  // namespace eng

ENG_ENUM(eng::ScrollMovement, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2})

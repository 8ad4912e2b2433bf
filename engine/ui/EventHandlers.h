#pragma once
// The pointer events a component can take, by implementing these interfaces next to Component.
// An event goes to every component implementing its interface on one object: the first object, from
// the topmost hit graphic's object up through its ancestors, that has such a component (a click on
// a button's label reaches the button). Only active and enabled components are called.
//
// Per finger, in this order: Down at the press (also InitializePotentialDrag to the drag taker);
// BeginDrag once the finger moved past the drag threshold, then Drag on every frame it moves; Up at
// the release (or earlier, when a drag goes to another object than the pressed one); Click at the
// release when the finger is released over the object it pressed and no drag took the press away;
// EndDrag after Up when a drag began. A canceled finger gets Up and EndDrag but no Click.
namespace eng {

struct PointerEventData;

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace eng

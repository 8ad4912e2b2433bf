#pragma once
// What a pointer handler is told: which finger, where it is and where it was pressed (screen pixels,
// origin bottom left), and which objects it pressed and drags. One record per finger lives from its
// press to its release; handlers receive it by reference for the call only.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;  // movement since the previous frame
  Vec2 pressPosition;
  Ref<GameObject> pointerCurrentRaycast;  // the topmost hit object under the pointer now
  Ref<GameObject> pointerPressRaycast;    // the topmost hit object when pressed
  Ref<GameObject> pointerPress;           // the object that took the press (down handler)
  Ref<GameObject> pointerClick;           // the object that will take the click
  Ref<GameObject> pointerDrag;            // the object that takes drags
  bool dragging = false;
  bool eligibleForClick = false;  // cleared once a drag moves the press elsewhere
  bool useDragThreshold = true;   // a potential-drag handler may switch it off for this press
  float clickTime = 0;            // unscaled time of the last click
  int clickCount = 0;
};

}  // namespace eng

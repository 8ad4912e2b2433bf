#pragma once
// Relays the start of a drag on its scroll view as BeginDragHandler.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

class ScrollRectHandlers : public eng::Component, public eng::IBeginDragHandler {
  ENG_TYPE(ScrollRectHandlers, eng::Component)

  eng::Event<> BeginDragHandler;

  void OnBeginDrag(eng::PointerEventData&) override { BeginDragHandler(); }
};

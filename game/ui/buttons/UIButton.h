#pragma once
// The button that pointer input drives: the UI's click on this object calls Click(), its press
// Pressed(), its release Released(). Which release counts as a click is the pointer layer's rule
// (released over the object that was pressed, no drag in between). The button's object needs a
// graphic that takes hits (or a child with one) for the pointer to reach it.
#include "engine/ui/EventHandlers.h"
#include "game/ui/buttons/ButtonBase.h"

class UIButton : public ButtonBase,
                 public eng::IPointerClickHandler,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler {
  ENG_TYPE(UIButton, ButtonBase)

  virtual void OnPointerClick() { Click(); }
  virtual void OnPointerDown() { Pressed(); }
  virtual void OnPointerUp() { Released(); }

  void OnPointerClick(eng::PointerEventData&) override { OnPointerClick(); }
  void OnPointerDown(eng::PointerEventData&) override { OnPointerDown(); }
  void OnPointerUp(eng::PointerEventData&) override { OnPointerUp(); }
};

#pragma once
// A page button of a snap scroller: a click snaps the scroller to the button's own rectangle (the
// button is one of the scroller's elements, or stands where one is). Clicks wait while the
// scroller is being dragged. Without a scroller set, the nearest one among its parents is taken
// when the button is created.
#include "engine/core/Ref.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/pagers/SnapScroll.h"

class SnapScrollButton : public UIButton {
  ENG_TYPE(SnapScrollButton, UIButton)

  eng::Ref<SnapScroll> snapScroll;
  void Fields(eng::FieldVisitor& v) { v("snapScroll", snapScroll); }

  void OnCreate() override;
  void ClickAction() override;
  bool CanClick() override;
};

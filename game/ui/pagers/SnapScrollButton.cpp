/*
 * Turns a click into SnapTo on the scroller with this button's rectangle; CanClick refuses from
 * the first drag event until OnEndDrag has started its snap.
 */
#include "game/ui/pagers/SnapScrollButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void SnapScrollButton::OnCreate() {
  UIButton::OnCreate();
  if (!snapScroll) snapScroll = gameObject().GetComponentInParent<SnapScroll>(true);
}

void SnapScrollButton::ClickAction() {
  if (SnapScroll* scroller = snapScroll.Get())
    scroller->SnapTo(gameObject().GetComponent<eng::RectTransform>());
}

bool SnapScrollButton::CanClick() {
  return UIButton::CanClick() && !(snapScroll && snapScroll->IsScrolling());
}

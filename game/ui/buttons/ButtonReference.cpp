#include "game/ui/buttons/ButtonReference.h"

#include "engine/core/GameObject.h"

void ButtonReference::ClickAction() {
  // Forwarding to itself would recurse without end.
  if (UIButton* other = otherButton.Get(); other && other != this) other->Click();
  if (disableWhenClicked) gameObject().SetActive(false);
}

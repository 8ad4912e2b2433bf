/*
 * Instantiates the template once at creation and adjusts only the copy's layout, doing nothing
 * when no template is set.
 */
#include "game/ui/overlays/UITemplatePlaceholder.h"

#include "engine/core/Engine.h"

void UITemplatePlaceholder::OnCreate() {
  if (!uiTemplate) return;
  eng::GameObject* copy = eng::Instantiate(uiTemplate->gameObject(), &transform(), false);
  if (!eng::IsAlive(copy)) return;
  _instantiatedRect = copy->GetComponent<eng::RectTransform>();
  if (!_instantiatedRect) return;
  // Applied after parenting, so these values replace the anchors the copy brought from the
  // template.
  _instantiatedRect->SetAnchors(anchorMin, anchorMax);
  _instantiatedRect->SetPivot(pivot);
}

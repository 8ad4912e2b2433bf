#pragma once
// Builds a UI template into its slot when created: an instance as a child of its own object (local
// layout kept), with the authored anchors and pivot.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class UITemplatePlaceholder : public eng::Component {
  ENG_TYPE(UITemplatePlaceholder, eng::Component)

  eng::Ref<eng::RectTransform> uiTemplate;
  eng::Vec2 anchorMin{0.5f, 0.5f};
  eng::Vec2 anchorMax{0.5f, 0.5f};
  eng::Vec2 pivot{0.5f, 0.5f};
  eng::Ref<eng::RectTransform> _instantiatedRect;
  void Fields(eng::FieldVisitor& v) {
    v("uiTemplate", uiTemplate);
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
  }

  void OnCreate() override;
};

#pragma once
// The UI variant of BaseAnimation: an element of the user interface, with its graphic and its
// rectangle looked up on the same object at first use and cached (both can be replaced).
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animation/BaseAnimation.h"

class UIAnimation : public BaseAnimation {
  ENG_TYPE(UIAnimation, BaseAnimation)

  // The element's graphic; nullptr when its object has none.
  eng::Graphic* graphic();
  void SetGraphic(eng::Graphic* graphic) { _graphic.Reset(graphic); }
  // The element's rectangle; nullptr when its object has none.
  eng::RectTransform* rectTransform();
  void SetRectTransform(eng::RectTransform* rect) { _rectTransform.Reset(rect); }

 protected:
  eng::Ref<eng::Graphic> _graphic;
  eng::Ref<eng::RectTransform> _rectTransform;
};

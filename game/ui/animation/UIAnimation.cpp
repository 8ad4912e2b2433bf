/*
 * Fills each handle on request, so a component not found, or destroyed since, is looked up again
 * next time.
 */
#include "game/ui/animation/UIAnimation.h"

#include "engine/core/GameObject.h"

eng::Graphic* UIAnimation::graphic() {
  if (!_graphic) _graphic.Reset(GetComponent<eng::Graphic>());
  return _graphic.Get();
}

eng::RectTransform* UIAnimation::rectTransform() {
  if (!_rectTransform) _rectTransform.Reset(GetComponent<eng::RectTransform>());
  return _rectTransform.Get();
}

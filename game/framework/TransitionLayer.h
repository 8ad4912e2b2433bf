#pragma once
// The drawn part of a cover: its ratio runs from 1 (fully revealed) to 0 (fully covering) and is
// applied as the cut-off of the renderer on the same object. Without platform shaders the cut-off
// is drawn as the cover's opacity: a sprite or UI graphic on the object shows with alpha 1 - ratio.
// Cover and Reveal tween the ratio from wherever it is; a new request kills the running tween
// without its callback.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class Graphic;
class SpriteRenderer;
}  // namespace eng

class TransitionLayer : public eng::Component {
  ENG_TYPE(TransitionLayer, eng::Component)

  // Takes the object's renderer, sets the ratio to 1 and applies it.
  void OnCreate() override;
  void OnDestroy() override { KillTweens(); }

  float Ratio() const { return _ratio; }
  void SetRatio(float ratio);
  // The cut-off the renderer shows ("_Cutoff"): the ratio.
  float Cutoff() const { return _ratio; }
  void UpdateToRatio();
  void Cover(float speed, eng::Ease ease, std::function<void()> callback);
  void Reveal(float speed, eng::Ease ease, std::function<void()> callback);
  void KillTweens();

 private:
  void TweenTo(float goal, float speed, eng::Ease ease, std::function<void()> callback);
  float _ratio = 1;
  eng::Ref<eng::SpriteRenderer> _sprite;
  eng::Ref<eng::Graphic> _graphic;
  eng::Tween _tweener;
};

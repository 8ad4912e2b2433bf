/*
 * Hands show and hide to the layer's tween and raises the matching event from its completion
 * callback. IsVisible() flips at the request, not when the animation ends.
 */
#include "game/framework/TransitionCover.h"

void TransitionCover::Show() {
  _isVisible = true;
  // The callback runs later, when this cover may be gone, so it captures a reference and tests it
  // instead of using this.
  eng::Ref<TransitionCover> self(this);
  if (TransitionLayer* layer = _layer.Get())
    layer->Cover(animationTime, eng::Ease::InOutQuad, [self] {
      if (TransitionCover* cover = self.Get()) cover->DispatchOnShown();
    });
}

void TransitionCover::Hide() {
  _isVisible = false;
  eng::Ref<TransitionCover> self(this);
  if (TransitionLayer* layer = _layer.Get())
    layer->Reveal(animationTime, eng::Ease::InOutQuad, [self] {
      if (TransitionCover* cover = self.Get()) cover->DispatchOnHidden();
    });
}

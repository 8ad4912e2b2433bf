/*
 * Hands the graphic's colour to the shared PlayProperty, with the swatch chosen by direction.
 */
#include "game/ui/animation/UIColorFadeAnimation.h"

#include "game/ui/animation/UIShowHideAnimation.h"

void UIColorFadeAnimation::Play(const AnimationInfo& info, const ColorSwatch* swatch) {
  UIShowHideAnimation* element = GetShowHideAnimation();
  eng::Graphic* graphic = element ? element->graphic() : nullptr;
  if (!graphic || !swatch) return;
  // The tween calls the lambdas in later frames, so they capture a handle.
  eng::Ref<eng::Graphic> g(graphic);
  PlayProperty<eng::Color>(
      info, [g] { return g->color(); }, [g](eng::Color c) { g->SetColor(c); }, swatch->color, graphic);
}

/*
 * Tweens the alpha of one graphic or a whole subtree through a shared Fade; without an element or
 * its graphic, the single-graphic path does nothing.
 */
#include "game/ui/animation/UIFadeAnimation.h"

#include "engine/ui/Graphic.h"
#include "game/ui/animation/UIShowHideAnimation.h"

void UIFadeAnimation::Play(const AnimationInfo& info, float alpha) {
  if (fadeChildren) {
    for (eng::Graphic* graphic : gameObject().GetComponentsInChildren<eng::Graphic>(true))
      Fade(info, *graphic, alpha);
    return;
  }
  UIShowHideAnimation* element = GetShowHideAnimation();
  if (eng::Graphic* graphic = element ? element->graphic() : nullptr) Fade(info, *graphic, alpha);
}

void UIFadeAnimation::Fade(const AnimationInfo& info, eng::Graphic& graphic, float alpha) {
  eng::Ref<eng::Graphic> g(&graphic);
  // The colour is read again at each write, so a tint changed during the fade survives.
  PlayProperty<float>(
      info, [g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); }, alpha,
      &graphic);
}

/*
 * Animates one ratio between 0, the goal of Cover, and 1, the goal of Reveal, and paints it as the
 * alpha of a sprite and a UI graphic on the same object. Both directions share one tween, so a new
 * request ends the running one. Each step passes through SetRatio, which clamps and repaints.
 */
#include "game/framework/TransitionLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

void TransitionLayer::OnCreate() {
  _sprite.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  _graphic.Reset(gameObject().GetComponent<eng::Graphic>());
  // Starts at Reveal's goal, so the layer is uncovered until the first Cover.
  SetRatio(1);
}

void TransitionLayer::SetRatio(float ratio) {
  // Some eases overshoot their goal; a step of 1.1 is stored as 1, which keeps the ratio in range.
  _ratio = std::clamp(ratio, 0.0f, 1.0f);
  UpdateToRatio();
}

void TransitionLayer::UpdateToRatio() {
  const float alpha = 1 - Cutoff();
  // Either renderer may be absent. Only the alpha is replaced, so the colour's other channels stay
  // as authored.
  if (eng::SpriteRenderer* sprite = _sprite.Get()) {
    eng::Color c = sprite->color;
    c.a = alpha;
    sprite->color = c;
  }
  if (eng::Graphic* graphic = _graphic.Get()) {
    eng::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
  }
}

void TransitionLayer::Cover(float speed, eng::Ease ease, std::function<void()> callback) {
  TweenTo(0, speed, ease, std::move(callback));
}

void TransitionLayer::Reveal(float speed, eng::Ease ease, std::function<void()> callback) {
  TweenTo(1, speed, ease, std::move(callback));
}

void TransitionLayer::KillTweens() {
  if (_tweener.isActive()) _tweener.Kill();
}

void TransitionLayer::TweenTo(float goal, float speed, eng::Ease ease, std::function<void()> callback) {
  // Ends the old tween first, so two tweens never write the ratio at once; a Reveal that
  // interrupts a Cover at 0.4 goes on from 0.4.
  KillTweens();
  eng::Ref<TransitionLayer> self(this);
  // The tween may outlast the layer, so both lambdas test the reference: with the layer gone the
  // getter returns 0 and the setter does nothing.
  _tweener = eng::Tweens::To([self] { return self ? self->_ratio : 0.0f; },
                             [self](float value) {
                               if (TransitionLayer* layer = self.Get()) layer->SetRatio(value);
                             },
                             goal, speed)
                 .SetEase(ease)
                 .SetTarget(this)
                 .OnComplete([callback = std::move(callback)] {
                   if (callback) callback();
                 });
}

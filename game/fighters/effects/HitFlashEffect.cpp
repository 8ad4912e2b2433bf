/*
 * Hit sets a countdown, UpdateWithPause runs it down, and Show turns the time left into alpha.
 */
#include "game/fighters/effects/HitFlashEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void HitFlashEffect::OnStart() {
  Pauseable::OnStart();
  _render.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
}

void HitFlashEffect::Hit(float amount) {
  _total = 0;
  if (!_render || !isActiveAndEnabled()) return;
  // An amount of 1 lasts 0.25 s; 0.4 would give 0.1 s and is raised to 0.15.
  _total = _time = std::max(SECONDS_PER_LIFE * amount, SHORTEST);
  Show();
}

void HitFlashEffect::UpdateWithPause() {
  if (_total <= 0) return;
  _time = std::max(_time - deltaTime, 0.0f);
  Show();
  // Cleared after Show, which divides by _total and needs this last step to reach full alpha.
  if (_time <= 0) _total = 0;
}

void HitFlashEffect::Show() {
  const float x = (_total - _time) / _total;
  if (eng::SpriteRenderer* sprite = _render.Get()) sprite->color.a = x * x * x * x;
}

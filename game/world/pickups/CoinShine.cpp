/*
 * Accumulates unpaused time and, past the waiting period, drives a triangular colour blend.
 */
#include "game/world/pickups/CoinShine.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"

void CoinShine::Fields(eng::FieldVisitor& v) {
  v("_shine", _shine);
  v("_color1", _color1);
  v("_color2", _color2);
}

void CoinShine::OnStart() {
  Pauseable::OnStart();
  _timeToShine = BLINK_INTERVAL;
}

void CoinShine::UpdateWithPause() {
  _accTime += deltaTime;
  if (_accTime <= _timeToShine) return;
  // At 2.05 s a is 0.5 (half blend), at 2.1 s it is 1 (full _color2), and at 2.2 s it is 2, back
  // at _color1.
  const float a = (_accTime - _timeToShine) * BLINK_SPEED;
  if (eng::SpriteRenderer* shine = _shine.Get())
    shine->color = eng::Color::Lerp(_color1, _color2, eng::mathf::Clamp01(1.0f - std::fabs(a - 1.0f)));
  if (a > 2) {
    _accTime = 0;
    _timeToShine = BLINK_INTERVAL;
  }
}

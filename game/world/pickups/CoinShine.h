#pragma once
// A coin's glint: every BLINK_INTERVAL seconds of unpaused time the shine's colour runs from _color1
// to _color2 and back, at BLINK_SPEED units of blend per second; it rests at _color1 in between.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class SpriteRenderer;
}

class CoinShine : public Pauseable {
  ENG_TYPE(CoinShine, Pauseable)

  static constexpr float BLINK_INTERVAL = 2;
  static constexpr float BLINK_SPEED = 10;

  eng::Ref<eng::SpriteRenderer> _shine;
  eng::Color _color1 = eng::Color::White();
  eng::Color _color2 = eng::Color::White();
  float _accTime = 0;
  float _timeToShine = BLINK_INTERVAL;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void UpdateWithPause() override;
};

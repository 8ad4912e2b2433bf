#pragma once
// The line that flashes when the player's pushes follow each other quickly: hidden until On(), then
// shown for 0.4 s of pause-aware time while its start colour fades from half to no alpha along
// `_curve`, then hidden again. The colours are the line's authored start colour at creation.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class LineRenderer;
}

class PowerPunchEffect : public Pauseable {
  ENG_TYPE(PowerPunchEffect, Pauseable)

  static constexpr float FLASH_TIME = 0.4f;

  eng::Ref<eng::LineRenderer> _renderer;
  eng::AnimationCurve _curve;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  // Restarts the flash.
  void On();

  eng::Color Color1() const { return _color1; }
  eng::Color Color2() const { return _color2; }

 private:
  eng::Routine Flash();
  eng::Color _color1;
  eng::Color _color2;
};

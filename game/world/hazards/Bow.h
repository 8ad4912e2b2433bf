#pragma once
// A bow drawn with the primary mouse button: every frame it turns towards the pointer (through the
// main camera) and counts the time the button is held; on release it shoots a copy of `_arrow` at
// its position and rotation with an impulse of 2 for a tap up to 12 after 0.8 s of drawing. Engine
// time, not pause-aware. A release shoots even when the press was not seen, with the time last counted.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Bow : public eng::Component {
  ENG_TYPE(Bow, eng::Component)

  static constexpr float MIN_IMPULSE = 2;
  static constexpr float DRAW_IMPULSE = 10;
  static constexpr float FULL_DRAW_TIME = 0.8f;

  eng::GameObject* _arrow = nullptr;  // template with a rigid body
  float _downTime = 0;
  bool _isDown = false;

  void Fields(eng::FieldVisitor& v) { v("_arrow", _arrow); }

  void OnUpdate() override;
  // The copy shot, or nullptr without a template.
  eng::GameObject* Shoot();
  // 2 + 10 x min(downTime / 0.8, 1).
  static float ImpulseFor(float downTime);
};

#pragma once
// A star burst: when it starts, ten copies of the hidden ray template grow out under the spinning
// container one after another, 0.03 s apart, alternately on either side, ending 36 degrees apart
// around the circle; the container spins at `_rotationSpeed` degrees per second of engine time
// for as long as the effect lives (not pause-aware).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class StarEffect : public eng::Component {
  ENG_TYPE(StarEffect, eng::Component)

  static constexpr int RAY_COUNT = 10;
  static constexpr float RAY_GROW_TIME = 0.3f;
  static constexpr float RAY_INTERVAL = 0.03f;

  eng::Color color = eng::Color::White();
  eng::Ref<eng::GameObject> _starPart;
  eng::Ref<eng::GameObject> _container;
  float _rotationSpeed = 30;

  void Fields(eng::FieldVisitor& v) {
    v("color", color);
    v("_starPart", _starPart);
    v("_container", _container);
    v("_rotationSpeed", _rotationSpeed);
  }

  void OnStart() override;
  // The local rotation of ray i: (i + 0.5) x 18 degrees, negative for even i.
  static float RayAngle(int i);

 private:
  eng::Routine Burst();
  eng::Routine Spin();
};

#pragma once
// On the glove: whatever rigid body the glove starts touching is pushed away from the glove's
// anchor (its own position while `_anchor` is empty) with a force of `_power`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpringPunchForce : public eng::Component {
  ENG_TYPE(SpringPunchForce, eng::Component)

  eng::Ref<eng::GameObject> _anchor;  // the glove's fixed end
  float _power = 1000;

  void Fields(eng::FieldVisitor& v) {
    v("_anchor", _anchor);
    v("_power", _power);
  }

  void OnCollisionEnter(const eng::Collision2D& collision) override;
};

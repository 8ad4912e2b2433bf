#pragma once
// A tuft that leans away from a body passing through its trigger and straightens once the body has
// left. The lean is (1 - |dx| / 3) x _maxBend at most 1 x _maxBend, dx the body's horizontal offset
// (no lower bound: past 3 units it leans the other way), reached at _bendSpeed per physics step;
// straightening runs each frame at _straightenSpeed until exactly upright. Engine time, not paused.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Grass : public eng::Component {
  ENG_TYPE(Grass, eng::Component)

  static constexpr float BEND_REACH = 3;

  float _maxBend = 45;
  float _bendSpeed = 200;
  float _straightenSpeed = 180;
  eng::Ref<eng::GameObject> _gfx;

  void Fields(eng::FieldVisitor& v) {
    v("_maxBend", _maxBend);
    v("_bendSpeed", _bendSpeed);
    v("_straightenSpeed", _straightenSpeed);
    v("_gfx", _gfx);
  }

  void OnCreate() override;
  void OnTriggerStay(eng::Collider2D& other) override;
  void OnTriggerExit(eng::Collider2D& other) override;

  float OriginalRotation() const { return _originalRotation; }
  // The angle the tuft bends to for a body dx units to its right (negative: to its left).
  float BendGoal(float dx) const;

 private:
  eng::Routine Straighten();
  float _originalRotation = 0;
  eng::RoutineHandle _straighten;
  bool _straightening = false;
};

#pragma once
// One drawn leg. The component sits at the hip (its position is the leg's root); its foot stands at
// the step position, and after each frame the line is drawn from the hip towards the foot, never
// longer than the leg. A foot that has come off the fighter (broken off, now outside the fighter's
// tree) is left to its own body instead of being put back on the step position.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class LineRenderer;
}  // namespace eng

class Leg : public eng::Component {
  ENG_TYPE(Leg, eng::Component)

  eng::Ref<eng::GameObject> _foot;
  eng::Ref<eng::LineRenderer> _lineRenderer;
  float _length = 1;
  // What the foot stands on and where that was when the foot was placed; none while hanging.
  eng::Ref<eng::GameObject> ground;
  eng::Vec2 groundOldPosition;

  void Fields(eng::FieldVisitor& v);
  void OnCreate() override;
  void OnStart() override;
  void OnAfterFrame() override;

  float Length() const { return _length; }
  void SetLength(float length) { _length = length; }
  eng::Vec2 Root() const;
  void StepTo(eng::Vec2 pos) { _stepPos = pos; }
  void SetStepTo(eng::Vec2 pos) { _stepPos = pos; }
  eng::Vec2 GetStepTo() const { return _stepPos; }
  eng::Vec2 GetStepPos() const { return _stepPos; }
  eng::GameObject* GetFoot() const { return _foot.Get(); }
  // Draws the line now (the after-frame hook does it every frame).
  void UpdateLegGfx();

 private:
  eng::Vec2 _stepPos;
  int _numberOfPoints = 2;
};

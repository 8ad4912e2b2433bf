#pragma once
// One dot of a progress line. Passing it colours it and plays its clip; un-passing it gives back the
// colour the image had when the dot was created (no clip). Each call acts only on a change.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class ProgressStepGfx : public eng::Component {
  ENG_TYPE(ProgressStepGfx, eng::Component)

  eng::Color passedColor = eng::Color::White();
  eng::Ref<eng::Graphic> image;  // any canvas graphic: an image or a vector picture
  eng::Ref<eng::Animation> targetAnimation;

  void Fields(eng::FieldVisitor& v) {
    v("passedColor", passedColor);
    v("image", image);
    v("targetAnimation", targetAnimation);
  }

  // Takes the graphic's colour as the not-passed colour.
  void OnCreate() override;
  // Not yet passed: marks it, colours the image passedColor and plays targetAnimation's default
  // clip (stopping its others).
  void Passed();
  // Passed: clears the mark and restores the not-passed colour.
  void NotPassed();
  bool WasPassed() const { return _wasPassed; }

 private:
  eng::Color _notPassedColor = eng::Color::White();
  bool _wasPassed = false;
};

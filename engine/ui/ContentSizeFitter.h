#pragma once
// Sizes its rectangle to its content's preferred size (a text's measured size, a layout group's sum
// of children) on each layout pass, per axis.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
  ENG_TYPE(ContentSizeFitter, Component)

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fields(FieldVisitor& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }
};

}  // namespace eng

ENG_ENUM(eng::FitMode, {"Unconstrained", 0}, {"PreferredSize", 1})

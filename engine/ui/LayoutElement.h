#pragma once
// Overrides what layout groups and size fitters read of a rectangle: a preferred size (a negative
// value means none: the content's own), or no part in the parent's layout at all.
#include "engine/core/Component.h"

namespace eng {

class LayoutElement : public Component {
  ENG_TYPE(LayoutElement, Component)

  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;

  void Fields(FieldVisitor& v) {
    v("ignoreLayout", ignoreLayout);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
  }
};

}  // namespace eng

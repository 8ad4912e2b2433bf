#pragma once
// A marker for authoring tools: the object where a tool lists the sprite sheets its scene uses.
// It does nothing at run time.
#include "engine/core/Component.h"

class FindUsedSpritesheets : public eng::Component {
  ENG_TYPE(FindUsedSpritesheets, eng::Component)
};

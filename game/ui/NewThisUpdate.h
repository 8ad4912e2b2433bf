#pragma once
// A marker for what the current update added; it has no behaviour.
#include "engine/core/Component.h"

class NewThisUpdate : public eng::Component {
  ENG_TYPE(NewThisUpdate, eng::Component)
};

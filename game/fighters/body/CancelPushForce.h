#pragma once
// Marks an object whose collisions never cause a push.
#include "engine/core/Component.h"

class CancelPushForce : public eng::Component {
  ENG_TYPE(CancelPushForce, eng::Component)
};

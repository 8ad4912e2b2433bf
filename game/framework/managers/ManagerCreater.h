#pragma once
// A marker component for scenes; it has no behaviour.
#include "engine/core/Component.h"

class ManagerCreater : public eng::Component {
  ENG_TYPE(ManagerCreater, eng::Component)
};

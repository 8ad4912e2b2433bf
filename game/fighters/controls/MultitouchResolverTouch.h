#pragma once
// Fingers from the platform's touch list, in the platform's order. Stationary and canceled touches
// raise nothing; a canceled finger keeps its record until a touch with the same id ends.
#include "game/fighters/controls/MultitouchResolver.h"

class MultitouchResolverTouch : public MultitouchResolver {
 public:
  void Update() override;
};

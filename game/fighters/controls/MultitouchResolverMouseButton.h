#pragma once
// The left mouse button as finger 0: down while held, a move only when the pointer really moved
// (exact comparison), up when released.
#include "game/fighters/controls/MultitouchResolver.h"

class MultitouchResolverMouseButton : public MultitouchResolver {
 public:
  void Update() override;
};

#pragma once
// Starts the social network SDK when created (or, when it runs already, sends its app activation):
// the activation is sent once the SDK reports itself ready, and game time stands still (scale 0)
// while the SDK's own screen covers the game, running again (scale 1) when the game shows.
#include "engine/core/Component.h"

class StartSocialSdk : public eng::Component {
  ENG_TYPE(StartSocialSdk, eng::Component)

  void OnCreate() override;
};

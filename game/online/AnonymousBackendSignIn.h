#pragma once
// Scene component: when it starts, asks the backend account to sign in (creating the manager when
// needed). Once per start.
#include "engine/core/Component.h"

class AnonymousBackendSignIn : public eng::Component {
  ENG_TYPE(AnonymousBackendSignIn, eng::Component)

  void OnStart() override;
};

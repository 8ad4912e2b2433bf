#pragma once
// Loads the scene of the SceneLoader on its own object.
#include "game/framework/SceneLoader.h"
#include "game/ui/buttons/UIButton.h"

class ButtonLoadScene : public UIButton {
  ENG_TYPE(ButtonLoadScene, UIButton)

  void ClickAction() override;

 protected:
  // The loader on this object; logged when there is none.
  SceneLoader* Loader();
};

#pragma once
// The restart button of a run: turns its retry arrow once round (clockwise, 1 s, out-quint) and
// loads the scene of `_loader`. It refuses clicks while the scene's game-blocking flag is set.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneLoader.h"
#include "game/ui/buttons/UIButton.h"

class ButtonRestartLevel : public UIButton {
  ENG_TYPE(ButtonRestartLevel, UIButton)

  eng::Ref<SceneLoader> _loader;
  eng::Ref<eng::GameObject> retryArrow;

  void Fields(eng::FieldVisitor& v) {
    v("_loader", _loader);
    v("retryArrow", retryArrow);
  }

  void ClickAction() override;
  bool CanClick() override;
};

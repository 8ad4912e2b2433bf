#pragma once
// The level-lock badge of a skin tile: a button that can never be clicked. A refused click shakes
// its container from the position it had when the button started (0.3 s, strength 10, vibrato 20,
// randomness 90, no fade-out), restarting any shake still running.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/UIButton.h"

class UnlockWithLevelButton : public UIButton {
  ENG_TYPE(UnlockWithLevelButton, UIButton)

  static constexpr const char* LEVEL_TERM = "General/LevelAmount";

  eng::Ref<eng::GameObject> _shakeContainer;
  eng::Ref<eng::Text> levelMarker;
  void Fields(eng::FieldVisitor& v) {
    v("_shakeContainer", _shakeContainer);
    v("levelMarker", levelMarker);
  }

  void OnStart() override;
  bool CanClick() override { return false; }
  void ClickAction() override {}
  void ClickDenied() override;
  // The marker shows the translation of LEVEL_TERM with "[VALUE]" replaced by level; without a
  // marker or a translation it stays as it is.
  void SetLevel(int level);

  eng::Vec3 _orinalShakePos{};
};

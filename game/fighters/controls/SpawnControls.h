#pragma once
// Creates the chosen control schemes when it is created: `_amount` copies of the forced type, or of
// the player's choice, named "Controls1", "Controls2", ...
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/controls/CornerTouch.h"
#include "game/fighters/player/GameSettings.h"

class SpawnControls : public eng::Component {
  ENG_TYPE(SpawnControls, eng::Component)

  GameSettings* _settings = nullptr;
  ControlType* _forced = nullptr;
  int _amount = 1;

  void Fields(eng::FieldVisitor& v) {
    v("_settings", _settings);
    v("_forced", _forced);
    v("_amount", _amount);
  }

  void OnCreate() override;

  // Takes the first spawned scheme off the list; nullptr when none is left (or it was destroyed).
  CornerTouch* GetAvailableControls();
  const std::vector<eng::Ref<Controls>>& spawned() const { return _controls; }

 private:
  std::vector<eng::Ref<Controls>> _controls;
};

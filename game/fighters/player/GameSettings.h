#pragma once
// The game's settings asset: the control schemes the player chooses from.
#include "engine/core/Asset.h"
#include "game/fighters/controls/ControlsCollection.h"

class GameSettings : public eng::Asset {
  ENG_TYPE(GameSettings, eng::Asset)

  ControlsCollection* mainControls = nullptr;

  void Fields(eng::FieldVisitor& v) { v("mainControls", mainControls); }
};

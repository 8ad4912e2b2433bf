#pragma once
// The new-skin reveal: a frame after it starts, the collection's newest skin that was not shown is
// marked shown, so the screen appears once per new skin.
#include "engine/core/Routine.h"
#include "game/ui/overlays/screens/OverlayReward.h"

class SkinCollection;

class OverlayNewCharacter : public OverlayReward {
  ENG_TYPE(OverlayNewCharacter, OverlayReward)

  SkinCollection* _collection = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;

 private:
  eng::Routine MarkShown();
};

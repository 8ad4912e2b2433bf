#pragma once
// Shows one skin's menu figure once, when it starts, as this object's child at `_scale`: the given
// skin, else the collection's first new skin, else (with a warning) the active skin. It is not
// replaced later.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BrumloSkin;
class SkinCollection;

class SpawnNewCharacterGfx : public eng::Component {
  ENG_TYPE(SpawnNewCharacterGfx, eng::Component)

  SkinCollection* _collection = nullptr;
  BrumloSkin* brumloSkin = nullptr;
  eng::Vec2 _scale{1, 1};
  void Fields(eng::FieldVisitor& v) {
    v("_collection", _collection);
    v("brumloSkin", brumloSkin);
    v("_scale", _scale);
  }

  void OnStart() override;
};

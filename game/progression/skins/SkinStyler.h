#pragma once
// Base of components that follow the active skin: when it starts, and on every change of the
// collection's active skin after that, UpdateToSkin runs. Stops following when destroyed.
#include "engine/core/Component.h"

class SkinCollection;

class SkinStyler : public eng::Component {
  ENG_TYPE(SkinStyler, eng::Component)

  SkinCollection* skins = nullptr;
  void Fields(eng::FieldVisitor& v) { v("skins", skins); }

  void OnStart() override;
  void OnDestroy() override;
  // Empty here; subclasses restyle themselves from skins->ActiveSkin().
  virtual void UpdateToSkin() {}

 private:
  void OnSkinChange() { UpdateToSkin(); }
};

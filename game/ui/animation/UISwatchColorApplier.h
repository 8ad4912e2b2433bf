#pragma once
// Sets the colour of its object's UI graphic to a swatch and remembers the swatch.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "game/ui/animation/ColorSwatch.h"

class UISwatchColorApplier : public eng::Component {
  ENG_TYPE(UISwatchColorApplier, eng::Component)

  void Fields(eng::FieldVisitor& v) { v("_currentSwatch", _currentSwatch); }
  // Key frames of a clip on the same object call ApplySwatch with the swatch as their argument.
  static void Methods(eng::MethodTable<UISwatchColorApplier>& m) {
    m.Add("ApplySwatch", &UISwatchColorApplier::ApplySwatch);
  }

  // Looks the graphic up anew (the object's may have changed); nothing is set without one or
  // without a swatch.
  void ApplySwatch(ColorSwatch* swatch);
  // The cached graphic, found on first use; nullptr when the object has none.
  eng::Graphic* GetGraphic();
  ColorSwatch* CurrentSwatch() const { return _currentSwatch; }

 private:
  ColorSwatch* _currentSwatch = nullptr;
  eng::Ref<eng::Graphic> _graphic;
};

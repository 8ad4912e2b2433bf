#pragma once
// One colour that designers reuse (button looks, colour fades), referred to by path.
#include "engine/core/Asset.h"

class ColorSwatch : public eng::Asset {
  ENG_TYPE(ColorSwatch, eng::Asset)

  eng::Color color = eng::Color::White();

  void Fields(eng::FieldVisitor& v) { v("color", color); }
};

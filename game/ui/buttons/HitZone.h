#pragma once
// An invisible touch area: one quad the size of its rectangle (size delta), centred on the local
// origin, in the graphic's colour (fully transparent unless authored), so it takes hits without
// drawing anything visible.
#include "engine/ui/Graphic.h"

class HitZone : public eng::Graphic {
  ENG_TYPE(HitZone, eng::Graphic)

  HitZone() { _color = eng::Color(0, 0, 0, 0); }

  void PopulateMesh(eng::UiMesh& mesh) const override;
};

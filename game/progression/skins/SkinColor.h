#pragma once
// A skin receiver that paints its UI images (plain or vector pictures) in the skin's main colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/fighters/body/IHaveSkin.h"

class SkinColor : public eng::Component, public IHaveSkin {
  ENG_TYPE(SkinColor, eng::Component)

  std::vector<eng::Ref<eng::Graphic>> _images;
  void Fields(eng::FieldVisitor& v) { v("_images", _images); }

  // Every image (empty entries skipped) takes skin->color; no skin changes nothing.
  void GiveSkin(BrumloSkin* skin) override;
};

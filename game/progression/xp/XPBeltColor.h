#pragma once
// Tints an image with the current belt's colour; no belt leaves the colour as it is.
#include "engine/core/Ref.h"
#include "game/progression/xp/BeltConnection.h"

namespace eng {
class Image;
}

class XPBeltColor : public BeltConnection {
  ENG_TYPE(XPBeltColor, BeltConnection)

  eng::Ref<eng::Image> _image;
  void Fields(eng::FieldVisitor& v);

  void OnChanged(const BeltStep* step) override;
};

#pragma once
// A picture made of vector shapes, as content (a flag, an icon): {"type": "VectorSprite",
// "fields": {"size": [3, 2], "shapes": [...]}}. Shapes are drawn in list order, centred on the origin.
// Referred to by its content path, which is also its sprite name for UI images.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/VectorShape.h"

class VectorSprite : public eng::Asset {
  ENG_TYPE(VectorSprite, eng::Asset)

  eng::Vec2 size{1, 1};  // the picture's extent in units
  std::vector<eng::VectorShape> shapes;

  void Fields(eng::FieldVisitor& v) {
    v("size", size);
    v("shapes", shapes);
  }
};

#pragma once
// Shows the current belt's menu picture at its native size; no belt hides the image's object. The
// image's own enabled state is left as it is (an animation may switch it).
#include "engine/core/Ref.h"
#include "game/progression/xp/BeltConnection.h"

namespace eng {
class Image;
}

class XPOldBelt : public BeltConnection {
  ENG_TYPE(XPOldBelt, BeltConnection)

  eng::Ref<eng::Image> _image;
  void Fields(eng::FieldVisitor& v);

  void OnChanged(const BeltStep* step) override;
};

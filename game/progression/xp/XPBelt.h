#pragma once
// Shows the current belt's menu picture in an image at its native size; no belt hides the image's
// object.
#include <string>

#include "engine/core/Ref.h"
#include "game/progression/xp/BeltConnection.h"

namespace eng {
class Image;
}

class XPBelt : public BeltConnection {
  ENG_TYPE(XPBelt, BeltConnection)

  eng::Ref<eng::Image> _image;
  void Fields(eng::FieldVisitor& v);

  // No belt: deactivates the image's object. Else: the picture at native size, the object active and
  // the image enabled.
  void OnChanged(const BeltStep* step) override;

 protected:
  // The picture of the look this component shows.
  virtual const std::string& Picture(const BeltStep& step) const;
};

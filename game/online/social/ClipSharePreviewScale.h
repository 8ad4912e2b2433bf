#pragma once
// Stretches the clip preview to the screen's shape when it starts: local scale
// (width / height x 170 x 0.005882353, 1), that is the screen's aspect ratio along x.
#include "engine/core/Component.h"

class ClipSharePreviewScale : public eng::Component {
  ENG_TYPE(ClipSharePreviewScale, eng::Component)

  void OnStart() override;
};

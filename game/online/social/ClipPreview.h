#pragma once
// The clip service's preview of the last recording, shown on this object: Play starts (or
// restarts) it on the service's preview surface.
#include "engine/core/Component.h"

class ClipPreview : public eng::Component {
  ENG_TYPE(ClipPreview, eng::Component)

  void Play();
  int plays() const { return _plays; }

 private:
  int _plays = 0;
};

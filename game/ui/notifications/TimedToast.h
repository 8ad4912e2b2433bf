#pragma once
// A toast that closes itself `dismissTime` seconds after it opens; a repeated request (Reset)
// restarts that wait with the dismiss time held at that moment.
#include "game/ui/notifications/OverlayToast.h"

class TimedToast : public OverlayToast {
  ENG_TYPE(TimedToast, OverlayToast)

  float dismissTime = 2;

  void Fields(eng::FieldVisitor& v) { v("dismissTime", dismissTime); }

  void Open() override;
  void Reset() override;
};

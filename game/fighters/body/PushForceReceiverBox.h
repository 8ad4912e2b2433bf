#pragma once
// A breakable box: its loose pieces are PushForcePiece components that follow it, so it breaks
// nothing off itself.
#include "game/fighters/body/PushForceReceiver.h"

class PushForceReceiverBox : public PushForceReceiver {
  ENG_TYPE(PushForceReceiverBox, PushForceReceiver)
  void BreakOffEffect(float) override {}
};

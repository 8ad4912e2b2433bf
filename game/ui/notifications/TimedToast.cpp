/*
 * Schedules Close by name; Reset cancels the old timer first, or it would close the toast early.
 */
#include "game/ui/notifications/TimedToast.h"

void TimedToast::Open() {
  Invoke("Close", dismissTime);
  OverlayToast::Open();
}

void TimedToast::Reset() {
  CancelInvoke("Close");
  Invoke("Close", dismissTime);
  OverlayToast::Reset();
}

/*
 * A click disables the button, opens the link and then claims through the overlay, whose own flag
 * blocks a second payout.
 */
#include "game/online/social/ButtonOpenLinkRewarded.h"

#include "game/online/social/OverlayJoinSocial.h"
#include "game/ui/buttons/ButtonOpenLink.h"

void ButtonOpenLinkRewarded::ClickAction() {
  if (IsEnabled()) Disable();
  ButtonOpenLink::OpenLink(_url);
  Claim();
}

void ButtonOpenLinkRewarded::Claim() {
  if (OverlayJoinSocial* overlay = _overlayJoinSocial.Get()) overlay->Claim();
}

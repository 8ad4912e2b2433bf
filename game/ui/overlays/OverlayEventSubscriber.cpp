/*
 * Ties Open and Close to the overlay's events from creation to destruction. Without an overlay
 * nothing is subscribed, and there is nothing to remove later.
 */
#include "game/ui/overlays/OverlayEventSubscriber.h"

#include "engine/core/GameObject.h"

void OverlayEventSubscriber::OnCreate() {
  if (!overlay) overlay = GetComponentInParent<Overlay>(true);
  if (!overlay) return;
  overlay->Openened.Add(this, &OverlayEventSubscriber::Open);
  overlay->Closed.Add(this, &OverlayEventSubscriber::Close);
}

void OverlayEventSubscriber::OnDestroy() {
  if (!overlay) return;
  overlay->Openened.Remove(this, &OverlayEventSubscriber::Open);
  overlay->Closed.Remove(this, &OverlayEventSubscriber::Close);
}

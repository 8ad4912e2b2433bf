/*
 * Shows the target animation's object while the player is inactive and no overlay is visible. The
 * detection's events only store the state in _inactive; Refresh combines it with the overlay count
 * and is the one place that switches the object after the start.
 */
#include "game/modes/inactivity/InactivityMarker.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/modes/inactivity/InactivityDetection.h"
#include "game/ui/overlays/OverlayManager.h"

void InactivityMarker::Fields(eng::FieldVisitor& v) {
  v("detection", detection);
  v("targetAnimation", targetAnimation);
}

void InactivityMarker::OnStart() {
  if (InactivityDetection* d = detection.Get()) {
    d->Active.Add(this, &InactivityMarker::OnActive);
    d->Inactive.Add(this, &InactivityMarker::OnInactive);
  }
  // Hidden at the start, since _inactive becomes true only with the first Inactive event.
  if (eng::Animation* a = targetAnimation.Get()) a->gameObject().SetActive(false);
}

void InactivityMarker::OnDestroy() {
  if (InactivityDetection* d = detection.Get()) {
    d->Active.Remove(this, &InactivityMarker::OnActive);
    d->Inactive.Remove(this, &InactivityMarker::OnInactive);
  }
}

void InactivityMarker::OnInactive() {
  _inactive = true;
  Refresh();
}

void InactivityMarker::OnActive() {
  _inactive = false;
  Refresh();
}

// Overlays opening or closing send no event here, so their count is checked on every update.
void InactivityMarker::OnUpdate() {
  Refresh();
}

void InactivityMarker::Refresh() {
  eng::Animation* a = targetAnimation.Get();
  if (!a) return;
  // HasInstance is asked first, so a scene without an overlay manager counts as having no overlay
  // open.
  const bool overlayOpen =
      OverlayManager::HasInstance() && OverlayManager::script()->GetNumberOfVisibleOverlays() > 0;
  const bool shown = _inactive && !overlayOpen;
  // Switches only on a real change, as this runs every update.
  if (a->gameObject().activeSelf() != shown) a->gameObject().SetActive(shown);
}

/*
 * Fills the overlay reference at creation; it stays empty after the logged error.
 */
#include "game/ui/overlays/OverlayComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void OverlayComponent::OnCreate() {
  overlay = GetComponent<Overlay>();
  if (!overlay) eng::Debug::LogError("OverlayComponents require an overlay");
}

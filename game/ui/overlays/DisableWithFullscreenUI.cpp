/*
 * Hands its object to the FullScreenUI found above it, whose visibility pass then switches it; on
 * destruction the object is withdrawn again.
 */
#include "game/ui/overlays/DisableWithFullscreenUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void DisableWithFullscreenUI::OnCreate() {
  _target = GetComponentInParent<FullScreenUI>(true);
  if (_target) _target->AddOtherThingsToDisbale(&gameObject());
}

void DisableWithFullscreenUI::OnDestroy() {
  eng::Debug::Log("gameobject error: " + gameObject().name);
  if (_target) _target->RemoveOtherThingsToDisbale(&gameObject());
}

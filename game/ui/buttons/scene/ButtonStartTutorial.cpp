/*
 * A click passes the object's loader, possibly null, and the intro found to the shared helper,
 * which does the loading.
 */
#include "game/ui/buttons/scene/ButtonStartTutorial.h"

#include "engine/core/GameObject.h"
#include "game/framework/SceneLoader.h"

void ButtonStartTutorial::ClickAction() {
  LoadWithIntro(gameObject().GetComponent<SceneLoader>(), GetIntro());
}

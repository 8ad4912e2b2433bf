/*
 * Looks up the scene's PauseManager at each call and hands it the layers, which skips those
 * already in the wanted state.
 */
#include "game/framework/pause/PauseControls.h"

#include "game/framework/pause/PauseManager.h"

void PauseControls::Pause() {
  if (PauseManager* manager = PauseManager::script())
    for (PauseLayer* layer : layers) manager->Pause(layer);
}

void PauseControls::Resume() {
  if (PauseManager* manager = PauseManager::script())
    for (PauseLayer* layer : layers) manager->Resume(layer);
}

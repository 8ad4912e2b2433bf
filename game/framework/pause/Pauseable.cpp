/*
 * Gates the three engine hooks behind the pause flag and advances the component's own clocks. The
 * manager reaches EnterPause and LeavePause directly after its own tests, while Pause and Resume
 * test first and then take the same path.
 */
#include "game/framework/pause/Pauseable.h"

#include "engine/core/Time.h"
#include "game/framework/pause/PauseManager.h"

void Pauseable::OnStart() {
  PauseManager* manager = PauseManager::script();
  if (!manager) return;
  // The layer must be settled before Add, which compares it with the paused layers.
  if (!layer) layer = manager->GetDefaultLayer();
  _registeredManager.Reset(manager);
  manager->Add(this);
}

void Pauseable::OnDestroy() {
  if (PauseManager* manager = _registeredManager.Get()) manager->Remove(this);
  _registeredManager.Reset();
}

void Pauseable::OnUpdate() {
  if (_paused) return;
  deltaTime = eng::Time::deltaTime();
  totalTime += deltaTime;
  UpdateWithPause();
}

void Pauseable::OnAfterFrame() {
  if (_paused) return;
  LateUpdateWithPause();
}

void Pauseable::OnPhysicsStep() {
  if (_paused) return;
  deltaTime = eng::Time::deltaTime();
  deltaTimeFixed = deltaTime;
  totalTimeFixed += deltaTimeFixed;
  FixedUpdateWithPause();
}

void Pauseable::EnterPause() {
  // Clocks and flag are set before HandlePause, so an override already sees the paused state.
  deltaTime = 0;
  deltaTimeFixed = 0;
  _paused = true;
  HandlePause();
}

void Pauseable::LeavePause() {
  _paused = false;
  HandleResume();
}

void Pauseable::Pause() {
  if (_paused || _isLocked) return;
  EnterPause();
}

void Pauseable::Resume() {
  if (!_paused || _isLocked) return;
  LeavePause();
}

eng::Routine Pauseable::PauseDefaultLayerFor(float seconds) {
  PauseManager* pause = PauseManager::script();
  PauseLayer* paused = pause ? pause->GetDefaultLayer() : nullptr;
  if (pause) pause->Pause(paused);
  // With seconds 0.5 and frames of 0.2, elapsed runs 0.2, 0.4, 0.6, so the layer resumes after two
  // more frames.
  float elapsed = deltaTime;
  while (elapsed < seconds) {
    co_await eng::NextFrame();
    elapsed += deltaTime;
  }
  // Resumes the layer remembered at the start, even if the default layer has changed meanwhile.
  if (PauseManager* still = PauseManager::script()) still->Resume(paused);
}

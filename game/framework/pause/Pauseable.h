#pragma once
// Base of every component whose behaviour stops while the game is paused. It keeps its own clocks
// (read them instead of eng::Time) and runs UpdateWithPause, LateUpdateWithPause and
// FixedUpdateWithPause only while not paused. It belongs to one PauseLayer; the scene's PauseManager
// pauses and resumes whole layers.
//
// Registration runs from the start hook to the destruction hook, with the manager that was the
// scene's at start; unregistering always goes to that same manager.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/framework/pause/PauseLayer.h"

class PauseManager;

class Pauseable : public eng::Component {
  ENG_TYPE(Pauseable, eng::Component)

  // The component's layer; when empty at start, the manager's default layer.
  PauseLayer* layer = nullptr;
  // The delta of the last frame or physics step run; 0 while paused.
  float deltaTime = 0;
  // Sum of the frame deltas run (physics steps do not add to it).
  float totalTime = 0;
  // The delta of the last physics step run; 0 while paused.
  float deltaTimeFixed = 0;
  float totalTimeFixed = 0;

  void Fields(eng::FieldVisitor& v) { v("layer", layer); }

  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnAfterFrame() override;
  void OnPhysicsStep() override;

  // Unless paused or locked: clocks to 0, paused, HandlePause().
  void Pause();
  // If paused and not locked: running, HandleResume().
  void Resume();
  // Freezes the pause state: neither pausing nor resuming changes it until Unlock().
  void Lock() { _isLocked = true; }
  void Unlock() { _isLocked = false; }
  bool IsLocked() const { return _isLocked; }
  bool IsPaused() const { return _paused; }

  // Called when the component becomes paused / resumed. They must not register or unregister
  // pauseables: they run inside the manager's walk over its list.
  virtual void HandlePause() {}
  virtual void HandleResume() {}
  virtual void FixedUpdateWithPause() {}
  virtual void UpdateWithPause() {}
  virtual void LateUpdateWithPause() {}

 protected:
  // The modes' short pause: the scene's default layer pauses, `seconds` of this component's own
  // clock pass (counted from the frame it begins in), then that layer resumes. The component must
  // sit on another layer, or its clock would stand still.
  eng::Routine PauseDefaultLayerFor(float seconds);

  bool _paused = false;
  bool _isLocked = false;

 private:
  friend class PauseManager;
  // The pause transition itself, without the tests of Pause(); used by the manager.
  void EnterPause();
  void LeavePause();
  eng::Ref<PauseManager> _registeredManager;
};

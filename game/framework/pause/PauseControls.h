#pragma once
// Pauses or resumes a configured set of layers through the scene's PauseManager.
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/pause/PauseLayer.h"

class PauseControls : public eng::Component {
  ENG_TYPE(PauseControls, eng::Component)

  std::vector<PauseLayer*> layers;
  void Fields(eng::FieldVisitor& v) { v("layers", layers); }
  // Clips pause and resume their layers through key-frame events.
  static void Methods(eng::MethodTable<PauseControls>& m) {
    m.Add("Pause", &PauseControls::Pause);
    m.Add("Resume", &PauseControls::Resume);
  }

  // Each layer in order; nothing without a PauseManager in the scene.
  void Pause();
  void Resume();
};

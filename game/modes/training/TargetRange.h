#pragma once
// The training segment's target spawner. One target at a time stands at a random angle in the upper
// half circle around the range (0 degrees to the right, 90 up, 180 to the left), 3 units out, with
// the direction marker 2 units out turned toward it. A target left alone for `interval` seconds
// raises TooSlow. The range never registers with the pause manager: its clock runs every frame,
// whatever layers are paused.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class GameObject;
}

class TargetRange : public Pauseable {
  ENG_TYPE(TargetRange, Pauseable)

  static constexpr float interval = 1.25f;
  static constexpr float markerDistance = 2;
  static constexpr float targetDistance = 3;

  eng::Event<> TooSlow;
  // Only the first template is used.
  std::vector<eng::Ref<eng::GameObject>> targets;
  // The direction marker's object.
  eng::Ref<eng::GameObject> marker;
  eng::Ref<eng::GameObject> spawnEffect;
  float timePassedSinceNew = 0;
  eng::Ref<eng::GameObject> oldTarget;
  float angle = 0;

  void Fields(eng::FieldVisitor& v);

  // Not registered with the pause manager.
  void OnStart() override {}

  // Ends the previous countdown, replaces the target and starts its countdown.
  void CreateANewTarget();
  void RemoveOldTarget();
  float GetAngle() const { return angle; }

 private:
  eng::Routine TooSlowCountdown();
};

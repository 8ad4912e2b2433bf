#pragma once
// A gull wandering inside an area of areaWidth x areaHeight: it flies straight toward its target
// marker at `speed` and moves the marker to a new random point of the area every 4 to 20 seconds.
// When it starts its marker moves under the gull's parent (the spawner), so it no longer moves with
// the gull; a destroyed gull destroys its marker. Pause-aware.
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"

class Seagul : public Pauseable {
  ENG_TYPE(Seagul, Pauseable)

  eng::Ref<eng::GameObject> target;
  float speed = 1;
  float areaWidth = 0;
  float areaHeight = 0;
  float _moveTargetTime = 0;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;

  void PickNewTarget();
  // Uniform 4 to 20 seconds.
  float GetTimeToMoveTarget() const;
  // A uniform point of the area, centred on the origin of the space it is used in.
  eng::Vec2 GetRandomTargetPosition() const;
};

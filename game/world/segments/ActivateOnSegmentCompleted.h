#pragma once
// Shows what a segment keeps hidden until it is cleared (a boss's tombstone): when `segment` raises
// Completed, every listed object is activated. An empty `segment` is the one among the parents.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelSegment;

class ActivateOnSegmentCompleted : public eng::Component {
  ENG_TYPE(ActivateOnSegmentCompleted, eng::Component)

  eng::Ref<LevelSegment> segment;
  std::vector<eng::Ref<eng::GameObject>> objects;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnCompleted();
  eng::Ref<LevelSegment> _subscribed;
};

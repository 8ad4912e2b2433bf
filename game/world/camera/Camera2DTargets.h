#pragma once
// The camera's target list and the point the mover follows. `targets` and `alternateTargets` always
// have the same length and matching indices; the same object may be added twice and then counts
// twice. The base class computes nothing: its target point stays where it is.
//
// Callers set the player first with removeOthers (index 0, the anchor of Camera2DTargetsBrumlo), then
// enemies and temporary targets without, and remove every temporary target again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Camera2DTargets : public eng::Component {
  ENG_TYPE(Camera2DTargets, eng::Component)

  eng::Vec3 targetPosition;

  // FlushTargets first when removeOthers; then appends the target with the alternate point (0, 0).
  // No duplicate check. A null target is ignored.
  void SetTarget(eng::GameObject* target, bool removeOthers);
  // Removes the first occurrence and its alternate point; a target not in the list is ignored.
  void RemoveTarget(const eng::GameObject* target);
  // Clears both lists; the target point stays where it was.
  void FlushTargets();

  // The lists themselves.
  virtual std::vector<eng::Ref<eng::GameObject>>& GetTargets() { return targets; }
  virtual std::vector<eng::Vec2>& GetAlternateTargets() { return alternateTargets; }
  // Recomputes targetPosition and the alternate points; the driver calls it first in every step.
  virtual void CalculateTargetPosition() {}

 protected:
  // Drops every destroyed target with its alternate point; false when nothing is left.
  bool PruneTargets();

  std::vector<eng::Ref<eng::GameObject>> targets;
  std::vector<eng::Vec2> alternateTargets;
};

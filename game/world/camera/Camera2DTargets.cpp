/*
 * Every change to the target list is mirrored in the alternate points, so an index means the same
 * target in both.
 */
#include "game/world/camera/Camera2DTargets.h"

void Camera2DTargets::SetTarget(eng::GameObject* target, bool removeOthers) {
  // Flushing comes before the alive check, so a null target with removeOthers still empties the
  // list.
  if (removeOthers) FlushTargets();
  if (!eng::IsAlive(target)) return;
  targets.emplace_back(target);
  // A placeholder until the next calculation fills it.
  alternateTargets.emplace_back(0.0f, 0.0f);
}

void Camera2DTargets::RemoveTarget(const eng::GameObject* target) {
  if (!target) return;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].Get() == target) {
      targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
      alternateTargets.erase(alternateTargets.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void Camera2DTargets::FlushTargets() {
  targets.clear();
  alternateTargets.clear();
}

bool Camera2DTargets::PruneTargets() {
  if (targets.empty()) return false;
  for (size_t i = 0; i < targets.size();) {
    if (targets[i]) {
      ++i;
      continue;
    }
    // The next entry slides into this index, so i does not advance.
    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    alternateTargets.erase(alternateTargets.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return !targets.empty();
}

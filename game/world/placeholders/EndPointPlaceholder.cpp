/*
 * Lays out copies of the item set between two nodes and answers geometric questions about the
 * line. Spawn takes count and offsets from the spacing rule, while the getters serve the colliders
 * that follow the line.
 */
#include "game/world/placeholders/EndPointPlaceholder.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/world/placeholders/PlaceholderEndpointPositioningInfo.h"
#include "game/world/placeholders/PlaceholderItemSet.h"

void EndPointPlaceholder::Fields(eng::FieldVisitor& v) {
  v("_endTransform", _endTransform);
  v("_positioning", _positioning);
  v("spawnInThisTransform", spawnInThisTransform);
}

void EndPointPlaceholder::Spawn() {
  const eng::GameObject* end = _endTransform.Get();
  if (!end || !_positioning || !itemSet) {
    eng::Debug::LogError("EndPointPlaceholder " + gameObject().name +
                         " needs an end node, a spacing rule and an item set; it spawns nothing");
    return;
  }
  eng::Transform& self = transform();
  eng::Transform* parent = spawnInThisTransform ? &self : self.parent();
  const int amount = _positioning->GetSpawnAmount(self, end->transform());
  for (int index = 0; index < amount; ++index) {
    const eng::GameObject* item = itemSet->GetItem(index, false);
    // A missing item leaves a gap; later items keep the positions of their own index.
    if (!item) continue;
    const eng::Vec3 at = self.position() + _positioning->GetPosition(self, end->transform(), index);
    eng::GameObject* copy = eng::Instantiate(*item, at, item->transform().localRotation());
    // The copy was placed in world space, so true keeps it there when the parent changes.
    if (copy) copy->transform().SetParent(parent, true);
  }
  // Has to follow the loop, which still reads this transform for each item.
  if (!spawnInThisTransform) eng::Destroy(&gameObject());
}

float EndPointPlaceholder::GetDistance() const {
  const eng::GameObject* end = _endTransform.Get();
  // Measured in three dimensions, whereas GetAngle looks at x and y alone.
  return end ? (transform().position() - end->transform().position()).length() : 0;
}

eng::Vec3 EndPointPlaceholder::GetCenterPoint() const {
  const eng::GameObject* end = _endTransform.Get();
  const eng::Vec3 self = transform().position();
  return end ? self + (end->transform().position() - self) * 0.5f : self;
}

float EndPointPlaceholder::GetAngle() const {
  const eng::GameObject* end = _endTransform.Get();
  if (!end) return 90;
  const eng::Vec2 dir = transform().position2() - end->transform().position2();
  // Coinciding points have no direction, so they get the same 90 as a missing end node.
  if (dir.sqrLength() == 0) return 90;
  // The rotation from up (+y) onto dir, as an Euler angle in [0, 360).
  float angle = std::atan2(dir.y, dir.x) * eng::RAD2DEG - 90;
  angle = std::fmod(angle, 360.0f);
  if (angle < 0) angle += 360;
  // A dir of (0, 1) gives 0 and returns 90; (1, 0) gives -90, wraps to 270 and returns 360.
  // Results can therefore exceed 360.
  return angle + 90;
}

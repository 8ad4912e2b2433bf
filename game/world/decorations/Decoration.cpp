/*
 * Places props from data held against a PathTerrain: on a segment, on a single point, or as a
 * whole second path following the first. Path points are relative to their terrain's object, so
 * its position is added to get world positions. When the terrain or the needed points are missing,
 * a snap logs a message and changes no transform or path.
 */
#include "game/world/decorations/Decoration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/segments/LevelSegment.h"

namespace {
// Takes the first terrain found below the enclosing level segment; nullptr when there is no
// segment or it holds no terrain.
PathTerrain* FindSegmentTerrain(const eng::GameObject& object) {
  const LevelSegment* segment = object.GetComponentInParent<LevelSegment>(true);
  if (!segment) return nullptr;
  const std::vector<PathTerrain*> found = segment->gameObject().GetComponentsInChildren<PathTerrain>(true);
  return found.empty() ? nullptr : found.front();
}
}  // namespace

int Decoration::GetSnapIndex(eng::Vec2 point) const {
  const PathTerrain* path = terrain.Get();
  if (!path) return -1;
  const eng::Vec2 origin = path->transform().position2();
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < path->pointCount(); ++i) {
    const float d = eng::Vec2::Distance(path->GetPoint(i) + origin, point);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void Decoration::SnapToMesh() {
  if (!terrain) terrain = FindSegmentTerrain(gameObject());
  PathTerrain* path = terrain.Get();
  if (!path) {
    eng::Debug::Log("Terrain not found!");
    return;
  }
  const std::vector<eng::Vec2>& finals = path->finalPoints();
  if (!path->hasPath() || finals.empty()) {
    eng::Debug::Log("There is no path!");
    return;
  }
  const eng::Vec2 position = transform().position2();
  // GetSnapIndex searches the editable points, while the result indexes finals; this holds because
  // PathTerrain returns the same list for both.
  if (startIndex == -1) startIndex = GetSnapIndex(position);
  const int n = static_cast<int>(finals.size());
  // A modulo that stays in range for negative indexes too.
  auto wrap = [n](int i) { return std::clamp(((i % n) + n) % n, 0, n - 1); };
  startIndex = wrap(startIndex);
  // The last point pairs with the first, closing the path: with 4 points, start 3 gives end 0.
  endIndex = wrap(startIndex + 1);
  const eng::Vec2 origin = path->transform().position2();
  const eng::Vec2 p0 = finals[static_cast<size_t>(startIndex)] + origin;
  const eng::Vec2 p1 = finals[static_cast<size_t>(endIndex)] + origin;
  if (ratio == -1) {
    const float span = eng::Vec2::Distance(p1, p0);
    // Straight distance from p0, not a projection onto the segment. For p0 (0,0), p1 (4,0) and a
    // decoration at (1,2) it is 2.236 / 4 = 0.56, which places it at x = 2.24. Values above 1 are
    // stored as they are and limited only when placing. Coinciding points give 0, avoiding a
    // division by zero.
    ratio = span > 0 ? eng::Vec2::Distance(position, p0) / span : 0;
  }
  const eng::Vec3 target(eng::Vec2::Lerp(p0, p1, std::clamp(ratio, 0.0f, 1.0f)), 0);
  if (transform().position() != target) transform().SetPosition(target);
  float angle = forcedRotation;
  if (forcedRotation == -1) {
    const eng::Vec2 d = p1 - p0;
    // A segment running to the right has angle 0, so a decoration gets 180 on a closed or unfilled
    // terrain and 360, upright again, on an inverted one.
    angle = std::atan2(d.y, d.x) * eng::RAD2DEG + (path->fillMode == TerrainFillMode::InvertedClosed ? 360.0f : 180.0f);
  }
  forcedRotation = -1;
  const float rotation = angle + offsetRotation;
  if (transform().rotation() != rotation) transform().SetRotation(rotation);
}

void DecorationGround::Snap() {
  const PathTerrain* path = terrain.Get();
  if (!path) {
    eng::Debug::Log("Terrain not found!");
    return;
  }
  // Also catches a terrain without points, where even index 0 is out of range.
  if (index < 0 || index >= path->pointCount()) {
    eng::Debug::Log("There is no path!");
    return;
  }
  transform().SetPosition(eng::Vec3(path->GetPoint(index) + path->transform().position2() + offset, 0));
}

void DecorationTerrain::Snap() {
  const PathTerrain* main = terrain.Get();
  PathTerrain* follower = decoration.Get();
  if (!main || !follower) {
    eng::Debug::Log("Terrain not found!");
    return;
  }
  // Converts points relative to the main terrain into points relative to the follower. With main
  // at (10,0) and follower at (4,0) the shift is (6,0), so main point (1,2) becomes (7,2), and
  // both lie at (11,2) in the world.
  const eng::Vec2 shift = main->transform().position2() - follower->transform().position2();
  for (int i = 0; i < follower->pointCount(); ++i) {
    if (static_cast<size_t>(i) >= points.size()) break;
    const PointData& data = points[static_cast<size_t>(i)];
    // A follower point whose entry names no existing main point stays where it is.
    if (data.index < 0 || data.index >= main->pointCount()) continue;
    follower->SetPoint(i, main->GetPoint(data.index) + shift + data.offset);
  }
  follower->Rebuild();
}

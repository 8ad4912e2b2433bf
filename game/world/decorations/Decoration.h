#pragma once
// Props placed on a path terrain while content is edited; nothing calls their snapping in play.
//
// Decoration sits at a fraction `ratio` of one segment (startIndex to the next point) of the
// terrain's final path, turned along it. The first snap picks the segment start nearest to the
// decoration and the fraction where it stands; later snaps keep both, so the decoration follows the
// terrain when the path is edited. -1 in startIndex, endIndex, ratio or forcedRotation means not set;
// a forced rotation is used for one snap only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/decorations/PathTerrain.h"

class Decoration : public eng::Component {
  ENG_TYPE(Decoration, eng::Component)

  eng::Ref<PathTerrain> terrain;  // found in the enclosing level segment when empty
  int startIndex = -1;
  int endIndex = -1;
  float ratio = -1;
  float forcedRotation = -1;
  float offsetRotation = 0;

  void Fields(eng::FieldVisitor& v) {
    v("terrain", terrain);
    v("startIndex", startIndex);
    v("endIndex", endIndex);
    v("ratio", ratio);
    v("forcedRotation", forcedRotation);
    v("offsetRotation", offsetRotation);
  }

  void SnapToMesh();
  // The index of the editable point nearest to point (terrain position added); the first of equal
  // distances wins; -1 without a terrain or points.
  int GetSnapIndex(eng::Vec2 point) const;
};

// Stands on the terrain's editable point `index`, moved by `offset`.
class DecorationGround : public eng::Component {
  ENG_TYPE(DecorationGround, eng::Component)

  eng::Ref<PathTerrain> terrain;
  int index = 0;
  eng::Vec2 offset;

  void Fields(eng::FieldVisitor& v) {
    v("terrain", terrain);
    v("index", index);
    v("offset", offset);
  }

  void Snap();
};

// One point of a decoration path: the main terrain's point it follows, and the offset from it.
struct PointData {
  int index = 0;
  eng::Vec2 offset;

  void Fields(eng::FieldVisitor& v) {
    v("index", index);
    v("offset", offset);
  }
  bool operator==(const PointData&) const = default;
};

// A second path terrain (grass along the ground's edge) whose every point follows a point of the main
// terrain; `points` needs an entry for every point of the decoration path.
class DecorationTerrain : public eng::Component {
  ENG_TYPE(DecorationTerrain, eng::Component)

  eng::Ref<PathTerrain> terrain;
  eng::Ref<PathTerrain> decoration;
  std::vector<PointData> points;

  void Fields(eng::FieldVisitor& v) {
    v("terrain", terrain);
    v("decoration", decoration);
    v("points", points);
  }

  void Snap();
};

// Marks ground that can be deformed; it has no behaviour.
class DeformableGround : public eng::Component {
  ENG_TYPE(DeformableGround, eng::Component)
};

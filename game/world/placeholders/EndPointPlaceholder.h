#pragma once
// Fills the line from the placeholder to its end node at its spacing rule (never seeded): items are
// placed along the line and then become children of the placeholder (spawnInThisTransform) or of
// its parent, keeping their positions; in the latter case the placeholder destroys itself after.
#include "engine/core/Ref.h"
#include "game/world/placeholders/Placeholder.h"

class PlaceholderEndpointPositioningInfo;

class EndPointPlaceholder : public Placeholder {
  ENG_TYPE_NS(EndPointPlaceholder, Placeholder, "Tarnwick.Placeholder")

  eng::Ref<eng::GameObject> _endTransform;
  PlaceholderEndpointPositioningInfo* _positioning = nullptr;
  bool spawnInThisTransform = false;

  void Fields(eng::FieldVisitor& v);
  // Nothing (logged) without an end node, a spacing rule or an item set.
  void Spawn() override;

  // Distance to the end node, the point halfway, and the angle (degrees) of the rotation that
  // turns the up vector onto the direction from the end node to the placeholder, plus 90. Without
  // an end node: 0, the placeholder's position, 90.
  float GetDistance() const;
  eng::Vec3 GetCenterPoint() const;
  float GetAngle() const;
};

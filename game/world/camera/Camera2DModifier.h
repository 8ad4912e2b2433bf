#pragma once
// A marker in the level that bends the camera while the camera's base position is near it. Its
// strength at a point falls linearly from 1 at the marker to 0 at `influenceDistance` (`smooth`), or
// is 1 anywhere inside the radius. A marker registers with the scene's Camera2DModifiers when it
// starts (never later: a marker that starts before the plugin exists stays unregistered) and leaves
// it when destroyed; a disabled marker, or one whose object is inactive, is skipped.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/framework/TypeReference.h"

class Camera2DModifiers;

class Camera2DModifier : public eng::Component {
  ENG_TYPE(Camera2DModifier, eng::Component)

  float influenceDistance = 20;
  bool smooth = true;
  bool disabled = false;

  void Fields(eng::FieldVisitor& v) {
    v("influenceDistance", influenceDistance);
    v("smooth", smooth);
    v("disabled", disabled);
  }

  void OnStart() override;
  void OnDestroy() override;

  // Strength at pos, 0..1.
  float GetRatio(eng::Vec2 pos) const;
  // Counted by the plugin this step: not disabled and its object active in the hierarchy.
  bool counts() const;

 private:
  std::optional<TypeReference<Camera2DModifiers>> _ref;
};

// Pulls the camera toward `target` (or the marker itself) by `influence` of the way at full strength.
class Camera2DPositionModifier : public Camera2DModifier {
  ENG_TYPE(Camera2DPositionModifier, Camera2DModifier)

  float influence = 1;
  eng::Ref<eng::GameObject> target;

  void Fields(eng::FieldVisitor& v) {
    v("influence", influence);
    v("target", target);
  }

  // The point between pos and the pull point at fraction GetRatio(pos) x influence (0..1).
  eng::Vec2 GetPosition(eng::Vec2 pos) const;
};

// Adds `zoomOffset` world units to the camera's size at full strength.
class Camera2DZoomModifier : public Camera2DModifier {
  ENG_TYPE(Camera2DZoomModifier, Camera2DModifier)

  float zoomOffset = 4;

  void Fields(eng::FieldVisitor& v) { v("zoomOffset", zoomOffset); }

  float GetZoomOffset(eng::Vec2 pos) const { return zoomOffset * GetRatio(pos); }
};

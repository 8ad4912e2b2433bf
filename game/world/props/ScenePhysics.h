#pragma once
// The physics a scene plays under. When created it sets the gravity, names the project's layers (when
// `layerNames` is given: index = layer, at most 32) and takes every layer of `isolatedLayers` out of
// every contact (layers that only queries see). When destroyed it puts back the gravity and the
// contacts it found, so the next scene starts from the settings before this one; the layer names
// stay, since they belong to the project, not to the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ScenePhysics : public eng::Component {
  ENG_TYPE(ScenePhysics, eng::Component)

  eng::Vec2 gravity{0, -9.81f};
  std::vector<std::string> layerNames;
  std::vector<std::string> isolatedLayers;

  void Fields(eng::FieldVisitor& v) {
    v("gravity", gravity);
    v("layerNames", layerNames);
    v("isolatedLayers", isolatedLayers);
  }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  eng::Vec2 _previousGravity;
  // (isolated layer, other layer) pairs this scene started ignoring.
  std::vector<std::pair<int, int>> _ignored;
};

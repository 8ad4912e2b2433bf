/*
 * Writes a scene's gravity, layer names and layer isolation into the global physics state. Names
 * are set before isolatedLayers is resolved, because that lookup goes by name. OnDestroy works
 * from what OnCreate recorded: the gravity in _previousGravity and the layer pairs in _ignored.
 */
#include "game/world/props/ScenePhysics.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

void ScenePhysics::OnCreate() {
  _previousGravity = eng::Physics2D::gravity();
  eng::Physics2D::SetGravity(gravity);
  if (!layerNames.empty()) {
    if (layerNames.size() > static_cast<size_t>(eng::LayerMask::LAYER_COUNT)) {
      eng::Debug::LogError("ScenePhysics on " + gameObject().name + ": " + std::to_string(layerNames.size()) +
                           " layer names; there are 32 layers. The names are left as they were.");
    } else {
      // The whole table is replaced: with 5 names given, slots 5 to 31 get empty names.
      std::array<std::string, eng::LayerMask::LAYER_COUNT> names{};
      for (size_t i = 0; i < layerNames.size(); ++i) names[i] = layerNames[i];
      eng::LayerMask::SetLayerNames(names);
    }
  }
  for (const std::string& name : isolatedLayers) {
    const int layer = eng::LayerMask::NameToLayer(name);
    if (layer < 0) {
      eng::Debug::LogError("ScenePhysics on " + gameObject().name + ": no layer named \"" + name +
                           "\" to isolate; name it in layerNames");
      continue;
    }
    for (int other = 0; other < eng::LayerMask::LAYER_COUNT; ++other) {
      // A pair that is already ignored is not recorded, so OnDestroy does not switch on a contact
      // that was off before this scene.
      if (eng::Physics2D::GetIgnoreLayerCollision(layer, other)) continue;
      eng::Physics2D::IgnoreLayerCollision(layer, other, true);
      _ignored.emplace_back(layer, other);
    }
  }
}

void ScenePhysics::OnDestroy() {
  eng::Physics2D::SetGravity(_previousGravity);
  for (auto [layer, other] : _ignored) eng::Physics2D::IgnoreLayerCollision(layer, other, false);
  _ignored.clear();
}

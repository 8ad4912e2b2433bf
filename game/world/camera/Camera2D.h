#pragma once
// The 2D camera driver. Once per pause-aware physics step it asks its target provider for the
// target point, lets its mover ease the base position toward it, adds the plugins' offsets, zoom and
// roll, and places the camera:
//   1. a step of length 0 does nothing;  2. targets.CalculateTargetPosition();
//   3. position from the mover, velocity and speed from the change;  4. raw mover offsets summed;
//   5. the mover eases the mover offset;  6. post-mover offsets summed;  7. zoom set;  8. roll set;
//   9. the object's local position = position + moverOffset + offsetPostMover (depth unchanged);
//  10. the step's target point and raw mover offset remembered for the next step.
// It expects one provider (`targets`), one mover and one camera on its own object; the camera object
// sits at the scene root (world target positions become its local position). While its pause layer
// is paused the camera stands still.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"
#include "game/world/camera/Camera2DMover.h"
#include "game/world/camera/Camera2DPlugin.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/camera/CameraInfo.h"

namespace eng {
class Camera;
}

class Camera2D : public Pauseable {
  ENG_TYPE(Camera2D, Pauseable)

  eng::Ref<Camera2DTargets> targets;

  void Fields(eng::FieldVisitor& v) { v("targets", targets); }

  // The most recently created driver; empty once that driver is destroyed. Callers test it.
  static Camera2D* script() { return Script().Get(); }

  // Looks up the camera, the mover and the plugins of its object and becomes `script`.
  void OnCreate() override;
  // The pause-aware start, then the start values of the shared record from the object and camera.
  void OnStart() override;
  void FixedUpdateWithPause() override;

  CameraInfo& GetInfo() { return _info; }
  eng::Camera* GetCamera() const { return _camera.Get(); }
  Camera2DMover* GetMover() const { return _mover.Get(); }

  // The camera object's plugin of type T, or nullptr.
  template <class T>
  T* GetPlugin() const {
    return gameObject().GetComponent<T>();
  }
  template <class T>
  bool HasPlugin() const {
    return GetPlugin<T>() != nullptr;
  }
  // The existing plugin of type T, else a new one on the camera object. A plugin added after the
  // driver started does not join the pipeline.
  template <class T>
  T* AddPlugin() {
    if (T* existing = GetPlugin<T>()) return existing;
    return gameObject().AddComponent<T>();
  }
  template <class T>
  void RemovePlugin() {
    if (T* existing = GetPlugin<T>()) eng::Destroy(existing);
  }

  // Runs one pipeline step of length dt (what FixedUpdateWithPause does with deltaTimeFixed).
  void ApplyPlugins(float dt);

 private:
  static eng::Ref<Camera2D>& Script();
  void ParsePlugins();

  eng::Ref<eng::Camera> _camera;
  eng::Ref<Camera2DMover> _mover;
  std::vector<eng::Ref<Camera2DPlugin>> _plugins;
  CameraInfo _info;
};

#pragma once
// Binds a canvas to the camera of the scene object named `cameraName`, and binds it again after a
// scene load when the canvas has lost its camera (the old one was destroyed with its scene).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"


class CanvasCamera : public eng::Component {
  ENG_TYPE(CanvasCamera, eng::Component)

  std::string cameraName = "CameraUI";
  eng::Ref<eng::Canvas> _canvas;  // set in the scene, or the canvas of its own object

  void Fields(eng::FieldVisitor& v) {
    v("cameraName", cameraName);
    v("_canvas", _canvas);
  }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The camera of the object named cameraName, or nullptr.
  eng::Camera* GetCamera() const;
  void Bind();
  void OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode);
};

#pragma once
// The cover that hides scene changes: a full-screen pass drawn over every camera while `ratio` is
// above 0 (0 = the scene is fully visible, 1 = the screen is fully covered). Show covers and Hide
// uncovers, each over |ratio - goal| x `speed` seconds counted in frames of the target frame rate
// (1/30 s when the platform chooses), the first step inside the call, then calls back. A full change
// takes `speed` seconds. `targetCamera` is enabled only while the ratio is above 0.
//
// DO_IN_TRANSITION is set by the scene loader before covering: the transition that starts next (the
// next scene's) clears it and opens from covered. Two changes started one after the other both run
// and each writes the ratio every frame.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/ScreenTransitionPass.h"

class CameraShaderTransition : public eng::Component, public eng::RenderOverlay {
  ENG_TYPE(CameraShaderTransition, eng::Component)

  static inline bool DO_IN_TRANSITION = false;

  float ratio = 0;
  float speed = 0.5f;
  eng::Ref<eng::Camera> targetCamera;
  eng::Color backgroundColor = eng::Color::Black();
  int numberOfSections = 1;  // bands of the cover across the screen

  void Fields(eng::FieldVisitor& v) {
    v("ratio", ratio);
    v("speed", speed);
    v("targetCamera", targetCamera);
    v("backgroundColor", backgroundColor);
    v("numberOfSections", numberOfSections);
  }

  // Disables the camera; opens from covered when DO_IN_TRANSITION was set (clearing it), else open.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show(std::function<void()> callback = {});
  void Hide(std::function<void()> callback = {});
  // Seconds of one step: 1 / the target frame rate, or 1/30 when the platform chooses.
  static float StepTime();

  // The pass as it will be drawn (parameters written from the fields).
  const eng::ScreenTransitionPass& Pass() const { return _pass; }
  void UpdateShaderParams();
  void DrawOverScreen(eng::RenderDevice& screen) override;

 private:
  eng::Routine ChangeRatio(float newRatio, std::function<void()> callback);
  void SwitchCamera();
  eng::ScreenTransitionPass _pass;
  bool _cameraOn = false;
  bool _overlayAdded = false;
};

#pragma once
// The cover that hides scene changes: a full-screen look drawn over every camera while `ratio` is
// above 0 (0 = the scene is fully visible, 1 = the screen is fully covered). Show covers and Hide
// uncovers, each over |ratio - goal| x `speed` seconds counted in frames of the target frame rate
// (1/30 s when the platform chooses), the first step inside the call, then calls back. A full change
// takes `speed` seconds. `targetCamera` is enabled only while the ratio is above 0.
//
// DO_IN_TRANSITION is set by the scene loader before covering: the transition that starts next (the
// next scene's) clears it and opens from covered. Two changes started one after the other both run
// and each writes the ratio every frame.
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/camera/CameraShader.h"


class CameraShaderTransition : public CameraShader {
  ENG_TYPE(CameraShaderTransition, CameraShader)

  static inline bool DO_IN_TRANSITION = false;

  float ratio = 0;
  float speed = 0.5f;
  eng::Ref<eng::Camera> targetCamera;
  eng::AnimationCurve ease;  // kept with the scene; the cover runs linearly in frames

  void Fields(eng::FieldVisitor& v) {
    v("ratio", ratio);
    v("speed", speed);
    v("targetCamera", targetCamera);
    v("ease", ease);
  }

  // Disables the camera; opens from covered when DO_IN_TRANSITION was set (clearing it), else open.
  void OnStart() override;

  void Show(std::function<void()> callback = {});
  void Hide(std::function<void()> callback = {});
  // Seconds of one step: 1 / the target frame rate, or 1/30 when the platform chooses.
  static float StepTime();

  // Writes the cover ratio.
  void UpdateShaderParams() override;

 private:
  eng::Routine ChangeRatio(float newRatio, std::function<void()> callback);
  void SwitchCamera();
  bool _cameraOn = false;
};

// Bands of the background colour that close across the screen; with fadeToBackgroundColour 1 the
// scene also fades into that colour as it closes.
class CameraShaderTransitonShutter : public CameraShaderTransition {
  ENG_TYPE(CameraShaderTransitonShutter, CameraShaderTransition)

  eng::Color backgroundColor = eng::Color::Black();
  int fadeToBackgroundColour = 0;

  void Fields(eng::FieldVisitor& v) {
    v("backgroundColor", backgroundColor);
    v("fadeToBackgroundColour", fadeToBackgroundColour);
  }

  void UpdateShaderParams() override;
};

// The shutter with a logo shown over it: the logo's colour runs from _colorStart to _colorEnd with
// the ratio.
class CameraShaderTransitonShutterWithLogo : public CameraShaderTransitonShutter {
  ENG_TYPE(CameraShaderTransitonShutterWithLogo, CameraShaderTransitonShutter)

  eng::Ref<eng::SpriteRenderer> _logo;
  eng::Color _colorStart = eng::Color::White().WithAlpha(0);
  eng::Color _colorEnd = eng::Color::White();

  void Fields(eng::FieldVisitor& v) {
    v("_logo", _logo);
    v("_colorStart", _colorStart);
    v("_colorEnd", _colorEnd);
  }

  void UpdateShaderParams() override;
};

// `numberOfSections` wedges around the screen's centre that sweep shut.
class CameraShaderTransitonWheel : public CameraShaderTransition {
  ENG_TYPE(CameraShaderTransitonWheel, CameraShaderTransition)

  int numberOfSections = 8;
  eng::Color backgroundColor = eng::Color::Black();
  int fadeToBackgroundColour = 0;

  void Fields(eng::FieldVisitor& v) {
    v("numberOfSections", numberOfSections);
    v("backgroundColor", backgroundColor);
    v("fadeToBackgroundColour", fadeToBackgroundColour);
  }

  void UpdateShaderParams() override;
};

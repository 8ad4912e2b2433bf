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
//
// `_layers` are the show/hide transitions that go with the cover (none listed: every Transition
// below the cover's object, such as the TransitionLayers template): each is shown when the cover
// closes and hidden when it opens, and a scene that opens from covered starts its cover layers
// covered, so the screen-space UI (drawn after every camera, which the cover cannot reach) is hidden
// with the rest of the screen. Show calls back once the cover and its cover layers have closed (a
// layer is waited for no longer than its own animation time).
#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/Transition.h"
#include "game/world/camera/CameraShader.h"


class CameraShaderTransition : public CameraShader {
  ENG_TYPE(CameraShaderTransition, CameraShader)

  static inline bool DO_IN_TRANSITION = false;

  float ratio = 0;
  float speed = 0.5f;
  eng::Ref<eng::Camera> targetCamera;
  eng::AnimationCurve ease;  // kept with the scene; the cover runs linearly in frames
  std::vector<eng::Ref<Transition>> _layers;

  void Fields(eng::FieldVisitor& v) {
    v("ratio", ratio);
    v("speed", speed);
    v("targetCamera", targetCamera);
    v("ease", ease);
    v("_layers", _layers);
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
  void HideLayers();
  std::vector<Transition*> Layers() const;
  // Whether every active cover layer has closed; `longest` is the longest of their times.
  bool CoverLayersClosed(float& longest) const;
  eng::Routine WaitForCoverLayers(std::function<void()> callback);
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

/*
 * Moves one value, ratio, a step per frame in the ChangeRatio routine and hands it to the shader
 * pass in UpdateShaderParams, while SwitchCamera turns the target camera on or off to match. Show
 * chains two routines: the ratio runs to 1, then the cover layers are waited for, then the
 * callback runs. Hide starts the layers and the ratio together and calls back on the ratio alone.
 * The shutter and wheel looks call their parent's UpdateShaderParams first and add their own
 * values, so they run off the same ratio.
 */
#include "game/world/camera/CameraShaderTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/TransitionCover.h"

float CameraShaderTransition::StepTime() {
  const int rate = eng::QualitySettings::targetFrameRate();
  return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 30.0f;
}

void CameraShaderTransition::OnStart() {
  if (eng::Camera* camera = targetCamera.Get()) camera->SetEnabled(false);
  // Must agree with the camera just disabled: SwitchCamera acts only on a change, so a stale true
  // here would keep the opening ChangeRatio from enabling the camera.
  _cameraOn = false;
  if (DO_IN_TRANSITION) {
    DO_IN_TRANSITION = false;
    ratio = 1;
    // Cover layers count the other way round from this class: their ratio 0 means closed, as
    // CoverLayersClosed also reads it. They are set closed first so that HideLayers opens them
    // from there.
    for (Transition* layer : Layers())
      if (auto* cover = dynamic_cast<TransitionCover*>(layer); cover && cover->GetLayer()) cover->GetLayer()->SetRatio(0);
    HideLayers();
    StartRoutine(ChangeRatio(0, {}));
  } else {
    ratio = 0;
  }
}

void CameraShaderTransition::Show(std::function<void()> callback) {
  for (Transition* layer : Layers()) layer->Show();
  // The routine can outlast this object, so the lambda holds a Ref and checks it. If the
  // transition is gone by then, the callback is dropped.
  eng::Ref<CameraShaderTransition> self(this);
  StartRoutine(ChangeRatio(1, [self, callback = std::move(callback)]() mutable {
    if (CameraShaderTransition* transition = self.Get())
      transition->StartRoutine(transition->WaitForCoverLayers(std::move(callback)));
  }));
}

// Plain transitions and inactive covers are passed over, so with no active cover layer the answer
// is true and longest is 0. Covers that have already closed still count towards longest.
bool CameraShaderTransition::CoverLayersClosed(float& longest) const {
  bool closed = true;
  longest = 0;
  for (Transition* layer : Layers())
    if (auto* cover = dynamic_cast<TransitionCover*>(layer); cover && cover->GetLayer() && cover->isActiveAndEnabled()) {
      longest = std::max(longest, cover->animationTime);
      if (cover->GetLayer()->Ratio() > 0) closed = false;
    }
  return closed;
}

eng::Routine CameraShaderTransition::WaitForCoverLayers(std::function<void()> callback) {
  // Filled in by the call in the loop condition, which runs before the comparison with waited, so
  // the limit is up to date on every pass.
  float longest = 0;
  // A layer that never closes (its tween killed) holds the change no longer than its own time.
  for (float waited = 0; !CoverLayersClosed(longest) && waited < longest; waited += eng::Time::deltaTime())
    co_await eng::NextFrame();
  if (callback) callback();
}

void CameraShaderTransition::Hide(std::function<void()> callback) {
  HideLayers();
  StartRoutine(ChangeRatio(0, std::move(callback)));
}

std::vector<Transition*> CameraShaderTransition::Layers() const {
  std::vector<Transition*> layers;
  // Only an empty list falls back to the children; a list whose references have all died gives no
  // layers.
  if (_layers.empty()) return gameObject().GetComponentsInChildren<Transition>(true);
  for (const eng::Ref<Transition>& layer : _layers)
    if (Transition* transition = layer.Get()) layers.push_back(transition);
  return layers;
}

void CameraShaderTransition::HideLayers() {
  for (Transition* layer : Layers()) layer->Hide();
}

eng::Routine CameraShaderTransition::ChangeRatio(float newRatio, std::function<void()> callback) {
  // A nominal step, not measured time: at half the target frame rate a change takes twice as long.
  const float ft = StepTime();
  // Zero when the ratio is already at its goal: the loop, and its division by total, is skipped
  // and the callback runs at once.
  const float total = std::fabs(ratio - newRatio) * speed;
  // Elapsed time as steps x ft, not a running sum, so float drift never adds an extra frame.
  for (int step = 0; static_cast<float>(step) * ft < total; ++step) {
    // Each step takes a growing share of the distance still left. With total 0.5 and ft 1/30,
    // going from 0 to 1, step 0 moves nothing, step 1 takes 1/15 (ratio 0.067) and step 2 takes
    // 2/15 of the rest (ratio 0.191).
    ratio += (newRatio - ratio) * std::min(1.0f, static_cast<float>(step) * ft / total);
    SwitchCamera();
    co_await eng::NextFrame();
  }
  // The last share can be below 1, so the goal is set exactly. Without this a change to 0 could
  // end just above it and leave the camera on.
  ratio = newRatio;
  SwitchCamera();
  if (callback) callback();
}

void CameraShaderTransition::SwitchCamera() {
  const bool on = ratio > 0;
  if (on == _cameraOn) return;
  _cameraOn = on;
  if (eng::Camera* camera = targetCamera.Get()) camera->SetEnabled(on);
}

void CameraShaderTransition::UpdateShaderParams() {
  CameraShader::UpdateShaderParams();
  if (eng::ScreenTransitionPass* pass = Material()) pass->SetFloat("cover", std::clamp(ratio, 0.0f, 1.0f));
}

void CameraShaderTransitonShutter::UpdateShaderParams() {
  CameraShaderTransition::UpdateShaderParams();
  if (eng::ScreenTransitionPass* pass = Material()) {
    pass->SetColor("backgroundColor", backgroundColor);
    pass->SetInt("fadeToBackgroundColour", fadeToBackgroundColour);
  }
}

void CameraShaderTransitonShutterWithLogo::UpdateShaderParams() {
  CameraShaderTransitonShutter::UpdateShaderParams();
  if (eng::SpriteRenderer* logo = _logo.Get())
    logo->color = eng::Color::Lerp(_colorStart, _colorEnd, std::clamp(ratio, 0.0f, 1.0f));
}

void CameraShaderTransitonWheel::UpdateShaderParams() {
  CameraShaderTransition::UpdateShaderParams();
  if (eng::ScreenTransitionPass* pass = Material()) {
    pass->SetColor("backgroundColor", backgroundColor);
    pass->SetInt("fadeToBackgroundColour", fadeToBackgroundColour);
    // Zero or negative counts reach the shader as 1.
    pass->SetInt("sections", std::max(1, numberOfSections));
  }
}

#include "game/world/camera/CameraShaderTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/RenderSystem.h"

float CameraShaderTransition::StepTime() {
  const int rate = eng::QualitySettings::targetFrameRate();
  return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 30.0f;
}

void CameraShaderTransition::OnEnable() {
  if (eng::RenderSystem* render = eng::RenderSystem::Current()) {
    render->AddOverlay(this);
    _overlayAdded = true;
  }
}

void CameraShaderTransition::OnDisable() {
  if (_overlayAdded) {
    if (eng::RenderSystem* render = eng::RenderSystem::Current()) render->RemoveOverlay(this);
    _overlayAdded = false;
  }
}

void CameraShaderTransition::OnStart() {
  if (eng::Camera* camera = targetCamera.Get()) camera->SetEnabled(false);
  _cameraOn = false;
  if (DO_IN_TRANSITION) {
    DO_IN_TRANSITION = false;
    ratio = 1;
    StartRoutine(ChangeRatio(0, {}));
  } else {
    ratio = 0;
  }
}

void CameraShaderTransition::Show(std::function<void()> callback) {
  StartRoutine(ChangeRatio(1, std::move(callback)));
}

void CameraShaderTransition::Hide(std::function<void()> callback) {
  StartRoutine(ChangeRatio(0, std::move(callback)));
}

eng::Routine CameraShaderTransition::ChangeRatio(float newRatio, std::function<void()> callback) {
  const float ft = StepTime();
  const float total = std::fabs(ratio - newRatio) * speed;
  // Elapsed time as steps x ft, not a running sum, so float drift never adds an extra frame.
  for (int step = 0; static_cast<float>(step) * ft < total; ++step) {
    ratio += (newRatio - ratio) * std::min(1.0f, static_cast<float>(step) * ft / total);
    SwitchCamera();
    co_await eng::NextFrame();
  }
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
  _pass.cover = std::clamp(ratio, 0.0f, 1.0f);
  _pass.backgroundColor = backgroundColor;
  _pass.sections = std::max(1, numberOfSections);
}

void CameraShaderTransition::DrawOverScreen(eng::RenderDevice& screen) {
  if (ratio <= 0) return;
  UpdateShaderParams();
  _pass.Draw(screen);
}

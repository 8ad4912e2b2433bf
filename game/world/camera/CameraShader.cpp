/*
 * Enabling registers the object as a render overlay, and the render system then calls one of two
 * draw hooks. Whether the object had a camera at that moment decides which hook draws, so the look
 * is applied through one path only. Both lead to Draw, which fetches the material, refreshes its
 * parameters and runs the pass.
 */
#include "game/world/camera/CameraShader.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

std::optional<eng::ScreenTransitionPass> CameraShader::MaterialFromShader(const std::string& name) {
  eng::ScreenTransitionPass pass;
  if (name == "Shutter") {
    pass.shape = eng::ScreenTransitionPass::Shape::Shutter;
    pass.sections = 8;
  } else if (name == "Wheel") {
    pass.shape = eng::ScreenTransitionPass::Shape::Wheel;
  } else if (name == "Vignette") {
    // Only the vignette amount is set; the shape keeps the pass's default.
    pass.vignette = 1;
  } else {
    return std::nullopt;
  }
  return pass;
}

void CameraShader::ValidateContent(eng::ContentIssues& issues) {
  // An empty name is accepted and simply draws nothing.
  if (!shader.empty() && !MaterialFromShader(shader))
    issues.Report("shader", "\"" + shader + "\" is not a full-screen look (Shutter, Wheel or Vignette)");
}

void CameraShader::OnEnable() {
  _ownCamera = gameObject().GetComponent<eng::Camera>();
  if (eng::RenderSystem* render = eng::RenderSystem::Current()) {
    render->AddOverlay(this);
    _overlayAdded = true;
  }
}

void CameraShader::OnDisable() {
  // The flag limits removal to an overlay that was really added, and the render system is looked
  // up again because it may be gone by now.
  if (_overlayAdded) {
    if (eng::RenderSystem* render = eng::RenderSystem::Current()) render->RemoveOverlay(this);
    _overlayAdded = false;
  }
}

eng::ScreenTransitionPass* CameraShader::Material() {
  if (shader.empty()) return nullptr;
  // Once made, the material is kept, so changing to another shader name later does not rebuild it.
  // An unknown name leaves it empty and is looked up again on each call.
  if (!material) material = MaterialFromShader(shader);
  return material ? &*material : nullptr;
}

void CameraShader::DrawOverScreen(eng::RenderDevice& screen) {
  if (!_ownCamera) Draw(screen);
}

void CameraShader::DrawOverCamera(const eng::Camera& camera, const eng::CameraView&, eng::RenderDevice& target) {
  // Other cameras also reach this hook, so only the object's own one passes.
  if (_ownCamera.Get() == &camera) Draw(target);
}

void CameraShader::Draw(eng::RenderDevice& target) {
  eng::ScreenTransitionPass* pass = Material();
  if (!pass || !HasUpdate()) return;
  UpdateShaderParams();
  pass->Draw(target);
}

void CameraShaderVignette::UpdateShaderParams() {
  CameraShader::UpdateShaderParams();
  // Written before each draw, so a changed power shows on the next one.
  if (eng::ScreenTransitionPass* pass = Material()) pass->SetFloat("_VignettePower", vignettePower);
}

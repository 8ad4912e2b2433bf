#pragma once
// Base of the full-screen looks drawn over the game view: after the camera of its own object has
// drawn (or, on an object without a camera, after every camera and the UI), the image goes through
// the material made from `shader`, one of the engine's full-screen pass looks
// ("Shutter", "Wheel" or "Vignette"; any other name is a content error and draws nothing). The
// material is made the first time it is needed and is never saved. Subclasses write their parameters
// into it in UpdateShaderParams, called before every draw while HasUpdate() holds.
#include <optional>
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/ScreenTransitionPass.h"

class CameraShader : public eng::Component, public eng::RenderOverlay, public eng::ContentValidated {
  ENG_TYPE(CameraShader, eng::Component)

  std::string shader;

  void Fields(eng::FieldVisitor& v) { v("shader", shader); }
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnEnable() override;
  void OnDisable() override;

  virtual bool HasUpdate() { return true; }
  virtual void UpdateShaderParams() {}
  void DrawOverScreen(eng::RenderDevice& screen) override;
  void DrawOverCamera(const eng::Camera& camera, const eng::CameraView& view, eng::RenderDevice& target) override;

  // The material as it will be drawn, made from the shader when there is none yet; nullptr without a
  // usable shader.
  eng::ScreenTransitionPass* Material();
  // The pass a shader name makes: its shape and the defaults of that look.
  static std::optional<eng::ScreenTransitionPass> MaterialFromShader(const std::string& name);

 protected:
  std::optional<eng::ScreenTransitionPass> material;

 private:
  void Draw(eng::RenderDevice& target);
  bool _overlayAdded = false;
  eng::Ref<eng::Camera> _ownCamera;
};

// A static vignette: the corners darken as r^vignettePower, r 0 at the centre and 1 at the corners.
class CameraShaderVignette : public CameraShader {
  ENG_TYPE(CameraShaderVignette, CameraShader)

  float vignettePower = 5;

  void Fields(eng::FieldVisitor& v) { v("vignettePower", vignettePower); }

  void UpdateShaderParams() override;
};

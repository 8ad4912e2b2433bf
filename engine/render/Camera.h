#pragma once
// An orthographic camera on a scene object: it looks from the object's position, rolled by the
// object's rotation, and shows 2 x orthographicSize world units of height in its viewport. Each
// enabled camera draws every frame, in ascending depth (later ones on top), the renderers whose
// object layer is in its culling mask, either onto the screen or into its target image.
//
// Screen points here are in pixels of the camera's target with the origin at the bottom-left
// corner, y up, as pointer input reports them; viewport points are normalised over the camera's
// viewport, (0, 0) bottom-left; z is the distance along the view axis (world z minus the camera's z).
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/CameraView.h"

namespace eng {

class RenderDevice;
class RenderImage;

enum class CameraClearFlags {
  SolidColor,  // the viewport is filled with backgroundColor before drawing
  Nothing,     // draws over what earlier cameras drew
};

class Camera : public Component {
  ENG_TYPE(Camera, Component)

  float orthographicSize = 5;  // half the visible height in world units; must be positive to draw
  float aspect = 0;            // visible width / height; 0 (or less) follows the viewport's pixel shape
  Rect rect{0, 0, 1, 1};       // viewport, normalised, origin bottom-left of the target
  float depth = 0;
  int cullingMask = -1;  // bit n set: draws objects on layer n (all bits: every layer)
  Color backgroundColor{0, 0, 0, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  RenderImage* targetTexture = nullptr;  // draws into this image instead of the screen

  // Raised after this camera has drawn its renderers, with the device it drew on (the screen, or the
  // target image's canvas): full-screen passes such as transitions draw over the camera here.
  Event<RenderDevice&> postDraw;

  void Fields(FieldVisitor& v);

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

  // The first enabled camera tagged "MainCamera" (oldest first); null when none.
  static Camera* main();
  // The first enabled camera whose object is named name; null when none.
  static Camera* FindByName(const std::string& name);
  // Every enabled camera on an active object, oldest first.
  static std::span<Camera* const> allCameras();

  // Pixels of the target: the image's size, else the screen's (RenderSystem::screenSize).
  Vec2 targetSize() const;
  // The camera's maths this frame, for a target of the given size.
  CameraView View(Vec2 targetSize) const;
  CameraView view() const { return View(targetSize()); }
  float GetAspect() const { return view().aspect; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

 private:
  bool _listed = false;
};

}  // namespace eng

ENG_ENUM(eng::CameraClearFlags, {"SolidColor", 0}, {"Nothing", 1})

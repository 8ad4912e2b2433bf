/*
 * Shares one command list between two drawing moments. BeforeDraw has the UI system refresh the
 * list; the camera and screen hooks then pass it to the same drawer with opposite filters, so a
 * command is drawn in only one kind of pass. The object is registered with the render system for
 * its whole lifetime.
 */
#include "engine/ui/UiOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

UiOverlay::UiOverlay(UiSystem& ui, RenderSystem& render) : _ui(ui), _render(render) {
  if (RenderDevice* device = render.device()) _drawer = std::make_unique<UiDrawer>(*device);
  _render.AddOverlay(this);
}

UiOverlay::~UiOverlay() {
  _render.RemoveOverlay(this);
}

void UiOverlay::SetSpriteLookup(UiDrawer::SpriteLookup lookup) {
  if (_drawer) _drawer->SetSpriteLookup(std::move(lookup));
}

void UiOverlay::BeforeDraw() {
  _ui.RefreshCommands();
}

void UiOverlay::DrawOverCamera(const Camera& camera, const CameraView& view, RenderDevice& target) {
  // The drawer is bound to the render system's own device, so other targets are skipped.
  if (!_drawer || &target != _render.device()) return;
  const Camera* main = Camera::main();
  // Consecutive commands mostly share a canvas, so the last camera lookup is kept.
  const std::string* lastName = nullptr;
  const Camera* lastCamera = nullptr;
  auto seenHere = [&](const UiDrawCommand& cmd) {
    if (cmd.screenSpace) return false;
    if (cmd.cameraName.empty()) return &camera == main;
    if (!lastName || *lastName != cmd.cameraName) {
      const Camera* named = Camera::FindByName(cmd.cameraName);
      // A name that matches no camera falls back to the main one, just as an empty name does.
      lastCamera = named ? named : main;
      // Points into the command list, which stays unchanged while DrawSome runs.
      lastName = &cmd.cameraName;
    }
    return lastCamera == &camera;
  };
  _drawer->DrawSome(_ui.lastCommands(), seenHere, &view);
}

void UiOverlay::DrawOverScreen(RenderDevice& screen) {
  if (!_drawer || &screen != _render.device()) return;
  _drawer->DrawSome(
      _ui.lastCommands(), [](const UiDrawCommand& cmd) { return cmd.screenSpace; }, nullptr);
}

}  // namespace eng

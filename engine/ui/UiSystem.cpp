/*
 * Ties canvas layout, pointer events and command building to the frame. Two frame stamps guard the
 * repeated work: LayOut and RefreshCommands compare theirs with Time::frameCount, so a drawer that
 * asks early and the later OnDraw share one layout and one list. BuildCommands keeps no state and
 * turns the sorted elements into text commands or world-space meshes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElements.h"

namespace eng {

UiSystem::UiSystem(Engine& engine) : _engine(engine) {
  _events.SetScreenToWorld([](Vec2 screen, const Canvas& root) {
    Camera* camera = root.worldCamera();
    // Without a camera the screen point is taken as the world point unchanged.
    if (!camera) return screen;
    Vec3 world = camera->ScreenToWorldPoint(Vec3(screen));
    return Vec2{world.x, world.y};
  });
  _engine.AddSystem(this);
}

UiSystem::~UiSystem() {
  _engine.RemoveSystem(this);
}

void UiSystem::OnInput() {
  if (InputSystem* input = InputSystem::TryCurrent()) input->OnInput();  // once per frame, whoever asks first
  const auto& touches = Input::touches();
  // Hits use this frame's layout: objects made or moved since the last drawing are where they are.
  if (!touches.empty()) CanvasLayout::Run();
  _events.Process(touches);
}

void UiSystem::OnDraw() {
  const RenderSystem* render = RenderSystem::Current();
  if (!_renderer && render && !render->drawsFrames()) {
    LayOut();  // pointer hits and the game read the layout; nothing reads the commands
    return;
  }
  RefreshCommands();
  if (_renderer) _renderer->DrawUi(_commands);
}

void UiSystem::LayOut() {
  // The layout made in OnInput does not set this stamp, so objects moved between input and drawing
  // are laid out again.
  if (_layoutFrame == Time::frameCount()) return;
  CanvasLayout::Run();
  _layoutFrame = Time::frameCount();
}

void UiSystem::RefreshCommands() {
  // The first call in a frame fixes the list; UI changes made after it show up in the next frame's
  // commands.
  if (_commandsFrame == Time::frameCount()) return;
  LayOut();
  _commands = BuildCommands();
  _commandsFrame = Time::frameCount();
}

std::vector<UiDrawCommand> UiSystem::BuildCommands() {
  std::vector<UiDrawCommand> out;
  UiMesh mesh;
  for (const UiElement& e : CollectUiElements()) {
    Graphic* g = e.graphic;
    UiDrawCommand cmd;
    cmd.clipped = e.clipped;
    cmd.clip = e.clip;
    cmd.screenSpace = e.screenSpace;
    cmd.cameraName = e.rootCanvas->worldCameraName;
    cmd.layerValue = e.layerValue;
    cmd.order = e.order;
    const Transform& t = g->transform();
    if (auto* text = dynamic_cast<Text*>(g)) {
      // Empty or fully transparent text gives no command at all.
      if (text->text().empty() || text->color().a <= 0) continue;
      cmd.kind = UiDrawCommand::Kind::Text;
      cmd.text = text->text();
      cmd.font = text->font;
      // The size follows the vertical world scale: 20 at a scale of 1.5 becomes 30.
      cmd.fontSize = text->fontSize * t.lossyScale().y;
      cmd.color = text->color();
      cmd.alignment = text->alignment;
      cmd.box = text->rectTransform().worldRect();
      cmd.rotation = t.rotation();
      out.push_back(std::move(cmd));
      continue;
    }
    g->BuildMesh(mesh);
    if (mesh.indices.empty()) continue;
    // Meshes come in the graphic's local space; the clip box is in world space, so the vertices
    // are moved there too.
    for (auto& v : mesh.vertices) v.position = t.TransformPoint(v.position);
    if (auto* image = dynamic_cast<Image*>(g)) cmd.sprite = image->sprite;
    if (auto* mg = dynamic_cast<MeshGraphic*>(g)) cmd.sprite = mg->sprite;
    if (auto* raw = dynamic_cast<RawImage*>(g)) {
      if (raw->texture) cmd.texture = raw->texture->texture();
      cmd.pixels = raw->pixels;
    }
    cmd.mesh = std::move(mesh);
    // A moved-from mesh has unspecified contents, so the scratch mesh is made new before the next
    // graphic uses it.
    mesh = UiMesh{};
    out.push_back(std::move(cmd));
  }
  return out;
}

}  // namespace eng

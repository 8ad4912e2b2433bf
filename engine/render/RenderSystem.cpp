/*
 * Turns the listed renderers into one sorted draw list per frame and replays that list through
 * each camera. OnDraw drives it: adopted particles advance, image targets are prepared, renderers
 * are collected and submitted, image cameras draw, then screen cameras, then overlays, then the
 * device presents. Submission happens once, while DrawCamera flushes the same list for each
 * camera, so a renderer's work does not grow with the number of cameras. The system's id ties
 * image textures to the device that made them, and the file-level pointer is what Current and the
 * static screenSize read.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <climits>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

RenderSystem* current = nullptr;

// Ids start at 1, so an image's initial _deviceId of 0 never matches a system.
uint64_t NextSystemId() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

bool IsHeadless(const RenderDevice* device) {
  return !device || device->backend() != RenderBackend::Window;
}

// Fills a rectangle of pixels with a colour, replacing what is there.
void Fill(RenderDevice& device, const PixelRect& r, Color color) {
  // BlendMode::None makes the quad overwrite the pixels. The clip is dropped first and stays
  // dropped, since a leftover one could cut the rectangle.
  Color32 c = Color32::From(color);
  const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  const float x1 = x0 + static_cast<float>(r.width), y1 = y0 + static_cast<float>(r.height);
  const Vertex v[4] = {{{x0, y0}, c, {}}, {{x1, y0}, c, {}}, {{x1, y1}, c, {}}, {{x0, y1}, c, {}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  device.SetClip(std::nullopt);
  device.DrawGeometry(v, indices, nullptr, BlendMode::None);
}

// Rounds the edges, not the size, so rectangles sharing an edge meet without a gap or overlap.
// With x 10.4 and width 10.2 the edges 10.4 and 20.6 become 10 and 21, giving width 11, and a
// neighbour starting at 20.6 starts at 21 too.
PixelRect ToPixels(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// The pacer reads _device, not the moved-from parameter, so _device must stay declared before
// _pacer in the class.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device, FrameRateSettings frameRate)
    : _engine(engine),
      _device(std::move(device)),
      _id(NextSystemId()),
      _pacer(frameRate, IsHeadless(_device.get())) {
  assert(!current && "RenderSystem: only one may exist at a time; destroy the previous one first");
  current = this;
  if (_device) _device->SetVSync(frameRate.vSyncCount > 0);
  _engine.AddSystem(this);
}

RenderSystem::~RenderSystem() {
  // Leaves the engine's frame first. The id test below spares an image that another system has
  // since given a texture of its own.
  _engine.RemoveSystem(this);
  // Textures of this device held by images are let go with it.
  for (auto& image : _images)
    if (RenderImage* i = image.Get(); i && i->_deviceId == _id) i->_texture.reset();
  if (current == this) current = nullptr;
}

RenderSystem* RenderSystem::Current() {
  return current;
}

Vec2 RenderSystem::screenSize() {
  if (current && current->_device)
    return {static_cast<float>(current->_device->width()), static_cast<float>(current->_device->height())};
  return {static_cast<float>(DEFAULT_SCREEN_WIDTH), static_cast<float>(DEFAULT_SCREEN_HEIGHT)};
}

void RenderSystem::SetFrameRate(FrameRateSettings settings) {
  _pacer.SetSettings(settings);
  if (_device) _device->SetVSync(settings.vSyncCount > 0);
}

// A null or empty simulation is dropped here, as there is nothing left to draw. The order and
// texture are stored because the owner that supplied them may be gone by the next frame.
void RenderSystem::AdoptParticles(std::shared_ptr<ParticleSimulation> simulation, DrawOrder order,
                                  std::string texture, BlendMode blend) {
  if (!simulation || simulation->particleCount() == 0) return;
  simulation->Detach();
  _orphans.push_back({std::move(simulation), order, std::move(texture), blend});
}

void RenderSystem::AddOverlay(RenderOverlay* overlay) {
  assert(overlay && "RenderSystem::AddOverlay: pass an overlay");
  if (std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end()) _overlays.push_back(overlay);
}

void RenderSystem::RemoveOverlay(RenderOverlay* overlay) {
  std::erase(_overlays, overlay);
}

// Runs before OnDraw's device check, so orphans also finish and are released when nothing is
// drawn.
void RenderSystem::AdvanceOrphans() {
  const float dt = Time::deltaTime();
  for (auto& o : _orphans) o.simulation->Advance(dt, {}, 0);
  std::erase_if(_orphans, [](const Orphan& o) { return o.simulation->isFinished(); });
}

// Builds a key per renderer in which the outer part places the unit and the inner part places the
// renderer within it. A group of order 1 holding renderers of order 0 and 5 draws both before a
// lone renderer of order 2 in the same layer, because the 5 counts only inside the group.
void RenderSystem::CollectRenderers() {
  _entries.clear();
  for (Renderer* r : Renderer::listed()) {
    Entry e;
    e.renderer = r;
    e.age = r->instanceId();
    int own = r->LayerOrder(_layers);
    if (SortingGroup* group = SortingGroup::Of(r->gameObject())) {
      e.outerLayer = group->LayerOrder(_layers);
      e.outerOrder = group->sortingOrder;
      e.unit = group->instanceId();
      e.innerLayer = own;
      e.innerOrder = r->sortingOrder;
    } else {
      e.outerLayer = own;
      e.outerOrder = r->sortingOrder;
      e.unit = r->instanceId();
      e.innerLayer = 0;
      e.innerOrder = 0;
    }
    _entries.push_back(e);
  }
  // The unit id stands before the inner keys so that two groups with equal layer and order do not
  // interleave. Age comes last and settles the remaining ties, lower instance id first.
  auto key = [](const Entry& e) {
    return std::tie(e.outerLayer, e.outerOrder, e.unit, e.innerLayer, e.innerOrder, e.age);
  };
  auto less = [&](const Entry& a, const Entry& b) { return key(a) < key(b); };
  // A steady scene is already in order from the last frame's sort.
  if (!std::is_sorted(_entries.begin(), _entries.end(), less))
    std::sort(_entries.begin(), _entries.end(), less);
}

bool RenderSystem::drawsFrames() const {
  return _device && _device->backend() != RenderBackend::None;
}

void RenderSystem::OnDraw() {
  // Reset before the early return, so a frame that draws nothing reports zeros.
  _stats = {};
  AdvanceOrphans();
  if (!drawsFrames()) return;
  for (RenderOverlay* overlay : _overlays) overlay->BeforeDraw();

  auto cams = Camera::allCameras();
  _cameras.assign(cams.begin(), cams.end());
  // The stable sort keeps cameras of equal depth in the order allCameras gave them.
  std::stable_sort(_cameras.begin(), _cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Image textures exist before anything is submitted, so a sprite showing an image this frame
  // shows what its camera draws this frame.
  for (Camera* camera : _cameras)
    if (camera->targetTexture) PrepareImage(*camera->targetTexture);

  _list.Clear();
  CollectRenderers();
  // The group number increases with each new unit in drawing order, so the draw list's own sort
  // (layer order, order, group, submission) keeps exactly this order.
  int unitRank = 0;
  uint64_t lastUnit = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    // Sorted entries with units 7, 7, 9 get ranks 1, 1, 2. The test for i == 0 starts the first
    // unit without relying on the initial value of lastUnit.
    if (i == 0 || e.unit != lastUnit) ++unitRank;
    lastUnit = e.unit;
    RenderContext context{
        _list, DrawOrder{e.outerLayer, e.outerOrder, unitRank, e.renderer->gameObject().layer()}, *_device};
    e.renderer->Submit(context);
  }
  _stats.renderers = static_cast<int>(_entries.size());
  for (const auto& o : _orphans) {
    DrawOrder order = o.order;
    order.group = INT_MAX;  // after live renderers of the same order
    DrawParticles(_list, order, *o.simulation,
                  o.texture.empty() ? nullptr : _device->textures().Get(o.texture), o.blend);
  }
  _stats.items = _list.itemCount();

  // Images are finished before any screen camera flushes, so sprites showing them sample this
  // frame's pixels.
  for (Camera* camera : _cameras)
    if (camera->targetTexture) DrawIntoImage(*camera, *camera->targetTexture);

  bool begun = false;
  for (Camera* camera : _cameras) {
    if (camera->targetTexture) continue;
    if (!begun) {
      // The first camera may clear the whole screen at once when its viewport covers it.
      const Rect& r = camera->rect;
      bool full = r.x <= 0 && r.y <= 0 && r.xMax() >= 1 && r.yMax() >= 1;
      bool clears = camera->clearFlags == CameraClearFlags::SolidColor;
      // When the first camera does not both cover the screen and clear it, the screen starts as
      // emptyColor. A partial viewport that clears is then filled by DrawCamera, over its own
      // rectangle only.
      _device->Begin(full && clears ? camera->backgroundColor : emptyColor);
      begun = true;
      DrawCamera(*camera, *_device, full);
    } else {
      DrawCamera(*camera, *_device, false);
    }
  }
  // With no screen camera the frame must still be begun, so that overlays draw over a cleared
  // screen and Present ends a started frame.
  if (!begun) _device->Begin(emptyColor);
  for (RenderOverlay* overlay : _overlays) {
    _device->SetClip(std::nullopt);
    overlay->DrawOverScreen(*_device);
  }
  _device->SetClip(std::nullopt);
  _device->Present();
}

void RenderSystem::DrawCamera(Camera& camera, RenderDevice& target, bool alreadyCleared) {
  Vec2 size{static_cast<float>(target.width()), static_cast<float>(target.height())};
  CameraView view = camera.View(size);
  // A view without a positive size skips the flush, the overlays and the hooks, and is not counted
  // in the stats.
  if (view.orthographicSize <= 0) return;
  if (camera.clearFlags == CameraClearFlags::SolidColor && !alreadyCleared)
    Fill(target, ToPixels(view.PixelRect(size)), camera.backgroundColor);
  _list.Flush(view, target);
  for (RenderOverlay* overlay : _overlays) overlay->DrawOverCamera(camera, view, target);
  ++_stats.cameras;
  // Hooks run after the overlays and may leave a clip set, so it is dropped before the next camera
  // draws.
  camera.postDraw.Invoke(target);
  target.SetClip(std::nullopt);
}

// Called twice per frame for an image: early in OnDraw, so that the texture exists for submission,
// and again in DrawIntoImage, where it normally finds everything in place. A size outside the
// range is logged once per image, not every frame.
bool RenderSystem::PrepareImage(RenderImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.width > 8192 || image.height > 8192) {
    if (!image._reportedSize) {
      Debug::LogError("RenderImage '" + image.name + "': size " + std::to_string(image.width) + " x " +
                      std::to_string(image.height) + " is not drawable (1 to 8192 pixels each way)");
      image._reportedSize = true;
    }
    return false;
  }
  if (_device->backend() == RenderBackend::None) return false;  // nothing would show the pixels
  if (!image._canvas || image._canvas->width() != image.width || image._canvas->height() != image.height) {
    image._canvas = SoftwareDevice::Create(image.width, image.height, 1);
    // The old texture has the old canvas size, so it goes with the canvas and is made again below.
    image._texture.reset();
    if (!image._canvas) return false;
  }
  // A texture from another system belongs to another device, so it is replaced even when its size
  // fits. The image is then remembered once, for the destructor to release its texture.
  if (!image._texture || image._deviceId != _id) {
    image._texture = _device->CreateBlankTexture(image.width, image.height);
    image._deviceId = _id;
    if (!image._texture) return false;
    if (std::find(_images.begin(), _images.end(), &image) == _images.end()) _images.emplace_back(&image);
  }
  return true;
}

// Begin clears the whole canvas whatever the viewport, which is why DrawCamera is told it is
// already cleared. Each camera starts the canvas afresh, so of two cameras sharing an image the
// one drawn last leaves its picture.
void RenderSystem::DrawIntoImage(Camera& camera, RenderImage& image) {
  if (!PrepareImage(image)) return;
  SoftwareDevice& canvas = *image._canvas;
  canvas.Begin(camera.clearFlags == CameraClearFlags::SolidColor ? camera.backgroundColor : Color::Clear());
  DrawCamera(camera, canvas, true);
  canvas.Present();
  const SDL_Surface* pixels = canvas.surface();
  // The surface's pitch is passed along because its rows may be wider than width times the pixel
  // size.
  image._texture->Update(0, 0, image.width, image.height, pixels->pixels, pixels->pitch);
  ++image._frames;
}

}  // namespace eng

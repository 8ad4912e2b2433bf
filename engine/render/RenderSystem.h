#pragma once
// The drawing step of the frame. Once per frame (the engine's OnDraw) it collects every listed
// renderer (enabled, on an active object), orders them by sorting group, sorting layer, order in
// layer and age, submits them to one draw list, and flushes that list through every enabled camera
// in ascending depth: first the cameras that draw into images, then those that draw onto the
// screen, each followed by its overlays' part and its post-draw hooks. Then the overlays draw over
// the whole screen, and it presents.
//
// On the null device nothing takes the frames, so the drawing step skips collecting, submitting
// and flushing altogether; only the orphaned particles advance, as they do on game time.
//
// It owns the device the program chose (window, software headless, or none) and the sorting
// layers. Only one render system exists at a time; components reach it through Current(). The
// frame's memory (draw list, sort entries, camera list) is kept from frame to frame, so a steady
// scene allocates nothing per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/SortingLayers.h"

namespace eng {

class Camera;
class ParticleSimulation;
class RenderImage;
class Renderer;

class RenderSystem final : public EngineSystem {
 public:
  static constexpr int DEFAULT_SCREEN_WIDTH = 1280;
  static constexpr int DEFAULT_SCREEN_HEIGHT = 720;

  // Joins engine's frame; engine must outlive the system. A null device draws nothing (cameras
  // still convert coordinates against the default screen size).
  RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device, FrameRateSettings frameRate = {});
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The running render system, or null.
  static RenderSystem* Current();
  // Pixels of the screen: the device's size, or the default size without a system or device.
  static Vec2 screenSize();

  RenderDevice* device() const { return _device.get(); }
  // True when the drawing step draws: there is a device and it is not the null device.
  bool drawsFrames() const;
  SortingLayers& layers() { return _layers; }
  // Frame rate and vsync: the pacer is what the program waits on between frames; vsync is passed
  // to the device.
  FramePacer& pacer() { return _pacer; }
  void SetFrameRate(FrameRateSettings settings);

  // Keeps drawing a simulation whose owner has let go of it (ParticleSystem::Detach) until its last
  // particle dies; it advances on scaled game time in the drawing step.
  void AdoptParticles(std::shared_ptr<ParticleSimulation> simulation, DrawOrder order, std::string texture,
                      BlendMode blend);
  size_t adoptedParticleSystems() const { return _orphans.size(); }

  // Overlays are drawn in the order added; not owned, each must be removed before it is destroyed.
  // Adding one twice has no effect.
  void AddOverlay(RenderOverlay* overlay);
  void RemoveOverlay(RenderOverlay* overlay);

  // Colour of the screen where no camera clears.
  Color emptyColor = Color::Black();

  struct FrameStats {
    int renderers = 0;  // submitted this frame
    int cameras = 0;    // that drew (screen and images)
    size_t items = 0;   // in the draw list
  };
  const FrameStats& lastFrame() const { return _stats; }

  void OnDraw() override;

 private:
  struct Entry {
    int outerLayer, outerOrder;  // the group's (or the renderer's own) layer order and order
    uint64_t unit;               // the group, or the renderer alone
    int innerLayer, innerOrder;  // the renderer's own, inside a group
    uint64_t age;
    Renderer* renderer;
  };
  struct Orphan {
    std::shared_ptr<ParticleSimulation> simulation;
    DrawOrder order;
    std::string texture;
    BlendMode blend;
  };

  void CollectRenderers();
  void AdvanceOrphans();
  void DrawCamera(Camera& camera, RenderDevice& target, bool clearWholeTarget);
  // Makes the image's canvas and texture when missing or of the wrong size or device; false when
  // the image cannot be drawn.
  bool PrepareImage(RenderImage& image);
  void DrawIntoImage(Camera& camera, RenderImage& image);

  Engine& _engine;
  std::unique_ptr<RenderDevice> _device;
  uint64_t _id;
  SortingLayers _layers;
  FramePacer _pacer;
  DrawList _list;
  std::vector<Entry> _entries;
  std::vector<Camera*> _cameras;
  std::vector<Orphan> _orphans;
  std::vector<RenderOverlay*> _overlays;
  std::vector<Ref<RenderImage>> _images;  // images holding a texture of this device
  FrameStats _stats;
};

}  // namespace eng

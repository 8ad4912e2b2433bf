#pragma once
// Base of every component that draws: a sorting layer by name, an order within it, and the
// frame's submission. A renderer is listed for the render system from its OnEnable to its
// OnDisable (which also runs before destruction), so the system only ever visits renderers that
// are enabled on active objects, and never a destroyed one. Subclasses that override OnEnable or
// OnDisable call the base first.
//
// Draw order: renderers under a SortingGroup sort as one unit by the group's layer and order, and
// by their own layer and order inside it; all others by their own. Equal keys draw oldest first.
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Transform2D.h"

ENG_ENUM(eng::BlendMode, {"None", 0}, {"Alpha", 1}, {"Additive", 2}, {"Multiply", 3})

namespace eng {

class RenderDevice;
class Transform;

// What a renderer is handed when it submits: the queue, its order, and the device whose caches
// (textures, glyphs) it may use.
struct RenderContext {
  DrawList& list;
  DrawOrder order;
  RenderDevice& device;
};

class Renderer : public Component {
  ENG_TYPE(Renderer, Component)

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Fields(FieldVisitor& v);

  // Appends this frame's drawing. Called once per frame, in draw order, during the engine's drawing
  // step, for each listed renderer of the running render system.
  virtual void Submit(RenderContext& context) = 0;

  void OnEnable() override;
  void OnDisable() override;
  ~Renderer() override;

  // The listed renderers, in no particular order; valid until the next enable or disable.
  static std::span<Renderer* const> listed();

  // The order of this renderer's sorting layer in layers, cached until the name or the layers change.
  int LayerOrder(const SortingLayers& layers);

 private:
  void Unlist();

  static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);
  size_t _listIndex = NOT_LISTED;
  LayerOrderCache _layerOrder;
};

// The object's world pose as a drawing transform (position, rotation, lossy scale).
Transform2D ToTransform2D(const Transform& transform);

}  // namespace eng

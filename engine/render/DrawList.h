#pragma once
// The frame's draw queue. Renderers submit items (triangles in world units with a texture and a
// blend mode) in any order; a camera flushes them to a device sorted by
// (sorting layer order, order in layer, group, submission order). The sort is stable: two items
// with equal keys draw in the order they were submitted. A list can be flushed by several cameras
// in one frame; Clear starts the next frame.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace eng {

class RenderDevice;

struct DrawOrder {
  int layerOrder = 0;    // the sorting layer's order (SortingLayers::OrderOf)
  int orderInLayer = 0;  // order within the sorting layer
  int group = 0;         // tie-break between renderers of equal order, e.g. a sorting group
  int layer = 0;         // the object's layer (0..31) that cameras test against their layer mask
};

class DrawList {
 public:
  // Appends one item: vertices in world units, indices relative to them (three per triangle).
  void Add(const DrawOrder& order, std::span<const Vertex> vertices, std::span<const int> indices,
           std::shared_ptr<Texture> texture = nullptr, BlendMode blend = BlendMode::Alpha);

  // Builders that write vertices one by one: BeginItem starts a new item, then AddVertex returns
  // each vertex's index within that item and AddTriangle takes such indices.
  void BeginItem(const DrawOrder& order, std::shared_ptr<Texture> texture = nullptr,
                 BlendMode blend = BlendMode::Alpha);
  int AddVertex(const Vertex& v);
  int AddVertex(Vec2 position, Color32 color, Vec2 uv = {}) { return AddVertex(Vertex{position, color, uv}); }
  // Indices must name vertices of the current item; asserts (and drops the triangle) otherwise.
  void AddTriangle(int a, int b, int c);

  // Appends every item of source, in its submission order, with the given order, each vertex
  // moved by transform and its colour multiplied by tint: a shape built once in local units is
  // stamped into the frame without being rebuilt.
  void AppendTransformed(const DrawList& source, const DrawOrder& order, const Affine2D& transform,
                         Color tint = Color::White());

  // Draws every item whose layer the camera sees, through the camera, clipped to its viewport.
  // Does nothing for a disabled camera. Leaves the device's clip cleared.
  void Flush(const CameraView& camera, RenderDevice& device);
  // Flushes through each enabled camera in ascending depth (ties in the given order).
  void FlushCameras(std::span<const CameraView> cameras, RenderDevice& device);
  void Clear();

  size_t itemCount() const { return _items.size(); }
  size_t vertexCount() const { return _vertices.size(); }
  // Device calls made by the last Flush (consecutive items with one texture and blend share a call).
  int lastBatchCount() const { return _lastBatches; }

 private:
  struct Item {
    DrawOrder order;
    std::shared_ptr<Texture> texture;
    BlendMode blend;
    uint32_t sequence;
    uint32_t vertexStart, vertexCount;
    uint32_t indexStart, indexCount;
  };
  void SortIfNeeded();

  std::vector<Item> _items;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;  // relative to their item's first vertex
  std::vector<uint32_t> _sorted;
  bool _sortedValid = false;
  std::vector<Vertex> _batchVertices;
  std::vector<int> _batchIndices;
  int _lastBatches = 0;
};

}  // namespace eng

/*
 * Collects textured triangles and draws them through cameras, merging neighbours into shared
 * device calls. BeginItem opens an item, AddVertex and AddTriangle append to the newest one, and
 * the items share one vertex and one index array, each knowing its own range. Flush sorts item
 * numbers, moves copies of the visible items' vertices to screen space and batches them by texture
 * and blend. It leaves the items in place, so several cameras can draw one list until Clear
 * empties it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {

void DrawList::Add(const DrawOrder& order, std::span<const Vertex> vertices, std::span<const int> indices,
                   std::shared_ptr<Texture> texture, BlendMode blend) {
  BeginItem(order, std::move(texture), blend);
  for (const Vertex& v : vertices) AddVertex(v);
  // Indices count from 0 within this item; one or two left over at the end make no triangle.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
  assert(indices.size() % 3 == 0 && "DrawList::Add: pass three indices per triangle");
}

void DrawList::BeginItem(const DrawOrder& order, std::shared_ptr<Texture> texture, BlendMode blend) {
  Item item;
  item.order = order;
  item.texture = std::move(texture);
  item.blend = blend;
  item.sequence = static_cast<uint32_t>(_items.size());
  // The ranges start at the current ends of the shared arrays. They stay contiguous because
  // vertices and triangles are added to the newest item only.
  item.vertexStart = static_cast<uint32_t>(_vertices.size());
  item.vertexCount = 0;
  item.indexStart = static_cast<uint32_t>(_indices.size());
  item.indexCount = 0;
  _items.push_back(std::move(item));
  // A new item changes the order; vertices and triangles added to it later do not.
  _sortedValid = false;
}

int DrawList::AddVertex(const Vertex& v) {
  assert(!_items.empty() && "DrawList::AddVertex: call BeginItem first");
  if (_items.empty()) return -1;
  _vertices.push_back(v);
  // The number is relative to the item, as AddTriangle expects: 0 for its first vertex, however
  // many the list already holds.
  return static_cast<int>(_items.back().vertexCount++);
}

void DrawList::AddTriangle(int a, int b, int c) {
  assert(!_items.empty() && "DrawList::AddTriangle: call BeginItem first");
  if (_items.empty()) return;
  Item& item = _items.back();
  auto valid = [&](int i) { return i >= 0 && static_cast<uint32_t>(i) < item.vertexCount; };
  if (!valid(a) || !valid(b) || !valid(c)) {
    assert(false && "DrawList::AddTriangle: indices must name vertices added since BeginItem");
    return;
  }
  _indices.insert(_indices.end(), {a, b, c});
  item.indexCount += 3;
}

// Copies the items of source under one order, in their submission order rather than their sorted
// one. source must be another list, since BeginItem grows _items during the loop.
void DrawList::AppendTransformed(const DrawList& source, const DrawOrder& order, const Affine2D& transform,
                                 Color tint) {
  const bool tinted = tint != Color::White();
  for (const Item& item : source._items) {
    BeginItem(order, item.texture, item.blend);
    Item& added = _items.back();
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
      Vertex v = source._vertices[item.vertexStart + i];
      v.position = transform.Apply(v.position);
      if (tinted) v.color = Color32::From(v.color.ToColor() * tint);
      _vertices.push_back(v);
    }
    added.vertexCount = item.vertexCount;
    // Indices are relative to their item, so they copy unchanged.
    _indices.insert(_indices.end(), source._indices.begin() + item.indexStart,
                    source._indices.begin() + item.indexStart + item.indexCount);
    added.indexCount = item.indexCount;
  }
}

void DrawList::SortIfNeeded() {
  if (_sortedValid) return;
  _sorted.resize(_items.size());
  for (uint32_t i = 0; i < _sorted.size(); ++i) _sorted[i] = i;
  // The submission sequence is the last key, so an unstable sort gives the stable order.
  std::sort(_sorted.begin(), _sorted.end(), [this](uint32_t a, uint32_t b) {
    const Item& x = _items[a];
    const Item& y = _items[b];
    if (x.order.layerOrder != y.order.layerOrder) return x.order.layerOrder < y.order.layerOrder;
    if (x.order.orderInLayer != y.order.orderInLayer) return x.order.orderInLayer < y.order.orderInLayer;
    if (x.order.group != y.order.group) return x.order.group < y.order.group;
    return x.sequence < y.sequence;
  });
  _sortedValid = true;
}

void DrawList::Flush(const CameraView& camera, RenderDevice& device) {
  _lastBatches = 0;
  if (!camera.enabled || camera.orthographicSize <= 0 || camera.aspect <= 0) return;
  Vec2 screen{static_cast<float>(device.width()), static_cast<float>(device.height())};
  Rect px = camera.PixelRect(screen);
  // Edges are rounded, not sizes, so neighbouring viewports meet: the halves of a 101 pixel width
  // share the edge 50.5, which rounds to 51, and get 51 and 50 pixels.
  int x0 = static_cast<int>(std::lround(px.x)), y0 = static_cast<int>(std::lround(px.y));
  int x1 = static_cast<int>(std::lround(px.xMax())), y1 = static_cast<int>(std::lround(px.yMax()));
  if (x1 <= x0 || y1 <= y0) return;
  SortIfNeeded();
  device.SetClip(PixelRect{x0, y0, x1 - x0, y1 - y0});
  Affine2D toScreen = camera.WorldToScreenTransform(screen);

  const Texture* batchTexture = nullptr;
  BlendMode batchBlend = BlendMode::Alpha;
  _batchVertices.clear();
  _batchIndices.clear();
  auto emit = [&] {
    if (_batchIndices.empty()) return;
    device.DrawGeometry(_batchVertices, _batchIndices, batchTexture, batchBlend);
    ++_lastBatches;
    _batchVertices.clear();
    _batchIndices.clear();
  };
  for (uint32_t index : _sorted) {
    const Item& item = _items[index];
    // Skipping comes before the texture test, so a hidden item does not split a batch.
    if (item.indexCount == 0 || !camera.SeesLayer(item.order.layer)) continue;
    // Only neighbours in draw order merge: with one blend mode, textures A, A, B, A take three
    // calls.
    if (item.texture.get() != batchTexture || item.blend != batchBlend) {
      emit();
      batchTexture = item.texture.get();
      batchBlend = item.blend;
    }
    // Indices are moved past the vertices already in the batch: after an item of 4 vertices, the
    // next one's index 0 becomes 4.
    int base = static_cast<int>(_batchVertices.size());
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
      Vertex v = _vertices[item.vertexStart + i];
      v.position = toScreen.Apply(v.position);
      _batchVertices.push_back(v);
    }
    for (uint32_t i = 0; i < item.indexCount; ++i)
      _batchIndices.push_back(_indices[item.indexStart + i] + base);
  }
  emit();
  device.SetClip(std::nullopt);
}

void DrawList::FlushCameras(std::span<const CameraView> cameras, RenderDevice& device) {
  std::vector<const CameraView*> order;
  order.reserve(cameras.size());
  for (const auto& c : cameras) {
    if (c.enabled) order.push_back(&c);
  }
  // Cameras of equal depth keep their order in the span.
  std::stable_sort(order.begin(), order.end(),
                   [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
  for (const CameraView* c : order) Flush(*c, device);
}

void DrawList::Clear() {
  _items.clear();
  _vertices.clear();
  _indices.clear();
  _sorted.clear();
  _sortedValid = false;
}

}  // namespace eng

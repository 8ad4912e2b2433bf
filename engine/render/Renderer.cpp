/*
 * Keeps one shared list of enabled renderers, which the render system walks each frame. Each
 * renderer remembers its own slot, so joining and leaving take constant time but leave the list
 * unordered.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace eng {
namespace {

std::vector<Renderer*>& List() {
  static std::vector<Renderer*> list;
  return list;
}

}  // namespace

void Renderer::Fields(FieldVisitor& v) {
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
  if (_listIndex != NOT_LISTED) return;
  _listIndex = List().size();
  List().push_back(this);
}

void Renderer::OnDisable() {
  Unlist();
}

Renderer::~Renderer() {
  Unlist();
}

// Unlisting A from A, B, C leaves C, B. When this renderer is itself the last, the swap writes its
// own slot back, so _listIndex must be reset after it.
void Renderer::Unlist() {
  if (_listIndex == NOT_LISTED) return;
  auto& list = List();
  // Swap-remove: the last renderer takes this one's slot.
  Renderer* last = list.back();
  list[_listIndex] = last;
  last->_listIndex = _listIndex;
  list.pop_back();
  _listIndex = NOT_LISTED;
}

std::span<Renderer* const> Renderer::listed() {
  return List();
}

int Renderer::LayerOrder(const SortingLayers& layers) {
  return _layerOrder.Get(layers, sortingLayerName);
}

Transform2D ToTransform2D(const Transform& transform) {
  Transform2D t;
  t.position = transform.position2();
  t.rotation = transform.rotation();
  t.scale = transform.lossyScale();
  return t;
}

}  // namespace eng

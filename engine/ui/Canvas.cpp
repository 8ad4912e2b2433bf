/*
 * Answers questions about a canvas's place in the tree by walking its parent transforms afresh on
 * every call, so a moved canvas needs no cache refreshed. Two statics are shared by all canvases:
 * the sorting layer table in use and the list of created canvases, which the layout pass reads
 * through all().
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
Canvas* EnclosingCanvas(const Canvas& c) {
  for (Transform* t = c.transform().parent(); t; t = t->parent())
    if (Canvas* p = t->gameObject().GetComponent<Canvas>()) return p;
  return nullptr;
}
}  // namespace

namespace {
const SortingLayers*& UsedLayers() {
  static const SortingLayers* layers = nullptr;
  return layers;
}
}  // namespace

// Just the pointer is kept, so the table must outlive its use here, or nullptr must be set before
// it goes.
void Canvas::UseSortingLayers(const SortingLayers* layers) {
  UsedLayers() = layers;
}

const SortingLayers& Canvas::sortingLayers() {
  static const SortingLayers defaults;
  return UsedLayers() ? *UsedLayers() : defaults;
}

int Canvas::sortingLayerValue() const {
  return sortingLayers().OrderOf(sortingLayerName);
}

Camera* Canvas::worldCamera() const {
  // The root's camera name counts; one set on a nested canvas is ignored.
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (!root->worldCameraName.empty())
    if (Camera* named = Camera::FindByName(root->worldCameraName)) return named;
  return Camera::main();
}

bool Canvas::isRootCanvas() const {
  return EnclosingCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = EnclosingCanvas(*c)) c = p;
  return c;
}

const Canvas& Canvas::sortingCanvas() const {
  const Canvas* c = this;
  // Ends at the nearest canvas that overrides, or at the root even if it does not. With root A, B
  // overriding inside it and C plain inside B, C sorts by B.
  while (!c->overrideSorting) {
    const Canvas* p = EnclosingCanvas(*c);
    if (!p) break;
    c = p;
  }
  return *c;
}

float Canvas::scaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
  // Written by the layout pass, so after a resize it holds the old factor until that pass has run.
  return root->transform().localScale().y;
}

RectTransform& Canvas::rectTransform() const {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

namespace {
std::vector<Ref<Canvas>>& Created() {
  static std::vector<Ref<Canvas>> created;
  return created;
}
}  // namespace

std::vector<Canvas*> Canvas::all() {
  auto& created = Created();
  // Destroyed canvases leave the list here, when it is next read; the rest keep their creation
  // order.
  std::erase_if(created, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  out.reserve(created.size());
  for (const Ref<Canvas>& c : created) out.push_back(c.Get());
  return out;
}

void Canvas::OnCreate() {
  (void)rectTransform();
  Created().emplace_back(this);
}

void Canvas::ForceUpdateCanvases() {
  CanvasLayout::Run();
}

void Canvas::Fields(FieldVisitor& v) {
  v("renderMode", renderMode);
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
  v("overrideSorting", overrideSorting);
  v("worldCameraName", worldCameraName);
}

}  // namespace eng

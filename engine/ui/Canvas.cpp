#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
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
  return root->transform().localScale().y;
}

RectTransform& Canvas::rectTransform() const {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  return *rt;
}

void Canvas::OnCreate() {
  (void)rectTransform();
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

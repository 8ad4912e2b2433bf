/*
 * Flattens the loaded scenes' canvases into one sorted list of visible graphics. CollectUiElements
 * picks the root canvases, puts them in tree order and sends Walk down each one. Walk carries its
 * Context by value, so what a canvas, mask or raycaster sets reaches its own subtree but not its
 * siblings. A running index numbers the graphics as they are found, and the final sort falls back
 * on it when layer and order tie.
 */
#include "engine/ui/UiElements.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
struct Context {
  Canvas* root = nullptr;
  bool canvasEnabled = false;
  int layer = 0, order = 0;
  bool clipped = false;
  Rect clip;
  bool hittable = true;
};

// Boxes that do not overlap give a zero size, not a negative one: x 0..10 against x 20..30 gives
// x0 = 20, x1 = 10 and a width of max(0, -10) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(GameObject& go, Context ctx, uint64_t& index, std::vector<UiElement>& out) {
  if (!go.activeInHierarchy() || go.isDestroying()) return;
  if (Canvas* canvas = go.GetComponent<Canvas>()) {
    ctx.canvasEnabled = canvas->enabled();
    // A nested canvas without overrideSorting keeps the layer and order inherited from above; the
    // root canvas sets them in either case.
    if (!ctx.root || canvas->overrideSorting) {
      ctx.layer = canvas->sortingLayerValue();
      ctx.order = canvas->sortingOrder;
    }
    if (!ctx.root) ctx.root = canvas;
  }
  // The nearest raycaster overwrites the inherited answer, so an enabled one below a disabled one
  // makes its subtree hittable again.
  if (auto* raycaster = go.GetComponent<CanvasRaycaster>()) ctx.hittable = raycaster->enabled();
  if (ctx.root) {
    if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled()) {
      if (auto* rt = go.GetComponent<RectTransform>()) {
        Rect r = rt->worldRect();
        // Nested masks can only narrow the box. This runs before the object's graphics are listed,
        // so a mask clips those on its own object too.
        ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
        ctx.clipped = true;
      }
    }
    if (ctx.canvasEnabled) {
      bool screen = ctx.root->renderMode != RenderMode::WorldSpace;
      for (auto& c : go.components()) {
        if (!c->isAlive()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        out.push_back({g, ctx.root, Ref<Graphic>(g), Ref<Canvas>(ctx.root), ctx.layer, ctx.order, index++,
                       ctx.clipped, ctx.clip, ctx.hittable, screen});
      }
    }
  }
  for (Transform* child : go.transform().children()) Walk(child->gameObject(), ctx, index, out);
}
}  // namespace

std::vector<UiElement> CollectUiElements() {
  std::vector<UiElement> out;
  Engine* engine = Engine::TryCurrent();
  if (!engine) return out;
  // Walked from the root canvases only (never the whole scene), in tree order: scene load order,
  // then the path of sibling indexes from the scene's roots down.
  const std::vector<Scene*> scenes = engine->loadedScenes();
  struct Root {
    std::vector<int> position;
    Canvas* canvas;
  };
  std::vector<Root> roots;
  for (Canvas* canvas : Canvas::all()) {
    GameObject& go = canvas->gameObject();
    // Nested canvases are left out because Walk reaches them from their root; starting at them as
    // well would list their graphics twice.
    if (!go.activeInHierarchy() || go.isDestroying() || !canvas->isRootCanvas()) continue;
    if (go.GetComponent<Canvas>() != canvas) continue;  // a second canvas on one object adds nothing
    auto scene = std::find(scenes.begin(), scenes.end(), go.scene());
    if (scene == scenes.end()) continue;
    Root root{{}, canvas};
    // Collected from the object upwards and then reversed: child 2 of root object 1 in scene 0 is
    // pushed as 2, 1, 0 and compared as 0, 1, 2.
    for (Transform* t = &go.transform(); t; t = t->parent()) root.position.push_back(t->siblingIndex());
    root.position.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(root.position.begin(), root.position.end());
    roots.push_back(std::move(root));
  }
  std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.position < b.position; });
  uint64_t index = 0;
  for (const Root& root : roots) {
    Context ctx;
    // The nearest raycaster above the root canvas decides, as it would for the canvas itself.
    for (Transform* t = root.canvas->transform().parent(); t; t = t->parent())
      if (auto* raycaster = t->gameObject().GetComponent<CanvasRaycaster>()) {
        ctx.hittable = raycaster->enabled();
        break;
      }
    Walk(root.canvas->gameObject(), ctx, index, out);
  }
  std::stable_sort(out.begin(), out.end(), [](const UiElement& a, const UiElement& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    return a.treeIndex < b.treeIndex;
  });
  return out;
}

}  // namespace eng

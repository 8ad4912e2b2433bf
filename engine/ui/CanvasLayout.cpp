/*
 * Lays out one root canvas at a time, covering the nested canvases in the same walk. Run picks the
 * roots from the canvas index; LayoutRoot then fits a screen-space root to the screen, measures,
 * arranges and syncs. The order matters: sizes set by measuring feed the arranging, and transforms
 * are synced once both are done.
 */
#include "engine/ui/CanvasLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
bool Usable(const GameObject& go) {
  return go.activeInHierarchy() && !go.isDestroying();
}

void ScaleToScreen(Canvas& canvas) {
  RectTransform& rt = canvas.rectTransform();
  float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  float s = CanvasLayout::ScreenCanvasScale(w, h);
  Transform& t = canvas.transform();
  Vec2 center{w * 0.5f, h * 0.5f};
  Vec2 parentScale{1, 1};
  // A root canvas may still sit under a plain object. Centre and scale are converted into that
  // parent's space so the result on screen stays in pixels: with a scale of 1 wanted and a parent
  // scaled by 2, the local scale becomes 0.5.
  if (Transform* p = t.parent()) {
    center = p->InverseTransformPoint(center);
    parentScale = p->lossyScale();
  }
  // A parent scaled to zero would make the quotient infinite or NaN; the undivided scale is used
  // instead.
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  Vec2 scale{div(s, parentScale.x), div(s, parentScale.y)};
  if (t.localScale() != scale) t.SetLocalScale(scale);
  if (t.localRotation() != 0) t.SetLocalRotation(0);
  if (rt.pivot() != Vec2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
  // A screen with no height or width can give a scale of 0, which must not be divided by.
  Vec2 size = s > 0 ? Vec2{w / s, h / s} : Vec2{0, Canvas::REFERENCE_HEIGHT};
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
  if (rt.anchoredPosition() != center) rt.SetAnchoredPosition(center);
}

}  // namespace

float CanvasLayout::ScreenCanvasScale(float screenWidth, float screenHeight) {
  constexpr float REFERENCE_WIDTH = Canvas::REFERENCE_HEIGHT * 16.0f / 9.0f;
  const float byHeight = screenHeight / Canvas::REFERENCE_HEIGHT;
  // A 1080 x 1920 screen gives min(1.78, 0.5625) = 0.5625, so the canvas is 1920 units wide and
  // about 3413 high. At 2400 x 1080 the scale is 1 and the canvas is 2400 x 1080.
  return screenHeight > screenWidth ? std::min(byHeight, screenWidth / REFERENCE_WIDTH) : byHeight;
}

Vec2 CanvasLayout::ScreenCanvasSize(float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {Canvas::REFERENCE_HEIGHT * 16.0f / 9.0f, Canvas::REFERENCE_HEIGHT};
  const float s = ScreenCanvasScale(screenWidth, screenHeight);
  return {screenWidth / s, screenHeight / s};
}

namespace {

// Children come first because a fitter's preferred size may depend on theirs. The descent stops at
// a child without a RectTransform, so rectangles below such an object are not reached; Arrange
// stops there too.
void Measure(RectTransform& rt) {
  for (Transform* child : rt.transform().children()) {
    GameObject& go = child->gameObject();
    if (!Usable(go)) continue;
    if (RectTransform* c = go.GetComponent<RectTransform>()) Measure(*c);
  }
  GameObject& go = rt.gameObject();
  for (Text* text : go.GetComponents<Text>()) text->Measure();
  if (auto* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) {
    if (fitter->horizontalFit == FitMode::Unconstrained && fitter->verticalFit == FitMode::Unconstrained)
      return;
    Vec2 pref = LayoutPreferredSize(rt);
    if (fitter->horizontalFit == FitMode::PreferredSize && rt.size().x != pref.x)
      rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, pref.x);
    if (fitter->verticalFit == FitMode::PreferredSize && rt.size().y != pref.y)
      rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, pref.y);
  }
}

void Arrange(RectTransform& rt) {
  GameObject& go = rt.gameObject();
  // The group runs before the descent, so a nested group arranges its children within the size its
  // parent has just given it.
  if (auto* group = go.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Arrange();
  for (Transform* child : rt.transform().children()) {
    GameObject& cgo = child->gameObject();
    if (!Usable(cgo)) continue;
    if (RectTransform* c = cgo.GetComponent<RectTransform>()) Arrange(*c);
  }
}

void LayoutRoot(Canvas& canvas) {
  if (canvas.renderMode != RenderMode::WorldSpace) ScaleToScreen(canvas);
  RectTransform& rt = canvas.rectTransform();
  Measure(rt);
  Arrange(rt);
  rt.SyncTree();
}

}  // namespace

void CanvasLayout::Run() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  // From the UI's own index of canvases, not a walk of every scene object.
  const std::vector<Scene*> scenes = engine->loadedScenes();
  for (Canvas* canvas : Canvas::all()) {
    GameObject& go = canvas->gameObject();
    // Tests the object's state, not whether the canvas component is enabled. When an object holds
    // several canvases, the one GetComponent returns stands for it, which keeps the tree from
    // being laid out twice.
    if (!Usable(go) || go.GetComponent<Canvas>() != canvas || !canvas->isRootCanvas()) continue;
    // The index is shared by the whole process, so canvases outside the current engine's loaded
    // scenes are dropped here.
    if (std::find(scenes.begin(), scenes.end(), go.scene()) == scenes.end()) continue;
    LayoutRoot(*canvas);  // canvases below belong to this root's pass
  }
}

}  // namespace eng

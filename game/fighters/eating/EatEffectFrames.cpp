/*
 * Picks a picture from the eaten ratio and writes its shapes and position to the renderer, leaving
 * the renderer untouched when there are no frames.
 */
#include "game/fighters/eating/EatEffectFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/VectorSprite.h"

void FrameData::Fields(eng::FieldVisitor& v) {
  v("localPos", localPos);
  v("sprite", sprite);
}

void EatEffectFrames::Fields(eng::FieldVisitor& v) {
  v("_renderer", _renderer);
  v("_frames", _frames);
}

void EatEffectFrames::OnCreate() {
  eng::Transform& t = transform();
  // Grandchildren keep their own flag but are hidden along with their parent.
  for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(false);
}

int EatEffectFrames::FrameIndex() const {
  if (_frames.empty()) return -1;
  // With 4 frames `last` is 3: a ratio of 0.5 gives 1.5, which rounds to frame 2. With 2 frames it
  // gives 0.5, which rounds to frame 0.
  const int last = static_cast<int>(_frames.size()) - 1;
  // The default rounding mode rounds halves to the even neighbour; a ratio written below 0 shows
  // the first frame rather than reading before the list.
  const float index = std::nearbyint(_ratio * static_cast<float>(last));
  // NaN is caught first because converting it to int is undefined.
  return std::isnan(index) ? 0 : static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(last)));
}

void EatEffectFrames::UpdateToRatio() {
  const int index = FrameIndex();
  if (index < 0) return;
  const FrameData& frame = _frames[static_cast<size_t>(index)];
  eng::SpriteRenderer* renderer = _renderer.Get();
  if (!renderer) return;
  if (frame.sprite)
    renderer->shapes = frame.sprite->shapes;
  else
    renderer->shapes.clear();
  renderer->transform().SetLocalPosition(eng::Vec3{frame.localPos.x, frame.localPos.y, 0});
}

#pragma once
// A sprite that steps through "eaten" pictures: frame round(ratio x (count - 1)), halves to the even
// neighbour, each with its own local position for the renderer's object. When created it hides every
// direct child of its object (the frames' authoring pictures).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "game/fighters/eating/Eatable.h"

namespace eng {
class SpriteRenderer;
}
class VectorSprite;

struct FrameData {
  eng::Vec2 localPos;
  VectorSprite* sprite = nullptr;  // empty: the renderer draws nothing on this frame
  void Fields(eng::FieldVisitor& v);
};

class EatEffectFrames : public Eatable {
  ENG_TYPE(EatEffectFrames, Eatable)

  eng::Ref<eng::SpriteRenderer> _renderer;
  std::vector<FrameData> _frames;

  void Fields(eng::FieldVisitor& v);
  void OnCreate() override;
  void UpdateToRatio() override;
  // The frame the current ratio shows; -1 without frames.
  int FrameIndex() const;
};

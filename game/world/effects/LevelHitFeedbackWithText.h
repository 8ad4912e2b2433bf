#pragma once
// A hit pop-up with a text that the caller fills right after LevelHitFeedback::Add.
#include "engine/render/TextRenderer.h"
#include "game/world/effects/LevelHitFeedbackGfx.h"

class LevelHitFeedbackWithText : public LevelHitFeedbackGfx {
  ENG_TYPE(LevelHitFeedbackWithText, LevelHitFeedbackGfx)

  eng::Ref<eng::TextRenderer> text;

  void Fields(eng::FieldVisitor& v) { v("text", text); }

  // Sets the text when there is one.
  void SetText(const std::string& value) {
    if (eng::TextRenderer* label = text.Get()) label->text = value;
  }
};

// The same kind under its second name.
class LevelHitFeedbackGfxText : public LevelHitFeedbackWithText {
  ENG_TYPE(LevelHitFeedbackGfxText, LevelHitFeedbackWithText)
};

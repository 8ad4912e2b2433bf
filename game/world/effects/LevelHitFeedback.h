#pragma once
// The scene's hit pop-ups: five templates (inactive scene objects whose names key their pools) and
// pooled copies shown at a position. Each copy plays its clip once and goes back to its pool when the
// clip ends. The templates are hidden when the singleton starts, so they never show themselves.
//
// Callers: the push force (critical hit above half the full life, tough skin below a tenth), the kill
// combo, the XP component and the strength widget; those with a text cast the result to
// LevelHitFeedbackWithText and set it right after the call.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/managers/StaticInstance.h"
#include "game/world/effects/LevelHitFeedbackGfx.h"
#include "game/world/effects/LevelHitFeedbackWithText.h"

class LevelHitFeedback : public StaticInstance<LevelHitFeedback> {
  ENG_TYPE(LevelHitFeedback, StaticInstance<LevelHitFeedback>)

  eng::Ref<LevelHitFeedbackGfx> gfxCritical;
  eng::Ref<LevelHitFeedbackGfx> gfxToughSkin;
  eng::Ref<LevelHitFeedbackGfx> gfxSpecialMeter;
  eng::Ref<LevelHitFeedbackWithText> gfxXPGain;
  eng::Ref<LevelHitFeedbackWithText> gfxStrengthLost;

  void Fields(eng::FieldVisitor& v);

  // Deactivates the five templates.
  void OnStart() override;

  // A free copy of gfx's template (or a new one) under this object at world position pos, active and
  // playing its default clip; nullptr for an empty template or when no copy can be made.
  LevelHitFeedbackGfx* Add(LevelHitFeedbackGfx* gfx, eng::Vec3 pos);
};

#pragma once
// One pooled hit pop-up. Its animation's default clip is the whole show; the clip's last key-frame
// event calls "AnimationDone", which deactivates the copy and so returns it to its pool.
//
// Content is refused when no clip of the object's Animation sends "AnimationDone": such a pop-up
// would never leave the screen.
#include "engine/anim/Animation.h"
#include "engine/assets/ContentValidation.h"
#include "engine/core/Ref.h"
#include "game/framework/PoolItem.h"

class LevelHitFeedbackGfx : public PoolItem, public eng::ContentValidated {
  ENG_TYPE(LevelHitFeedbackGfx, PoolItem)

  eng::Ref<eng::Animation> animation;

  void Fields(eng::FieldVisitor& v) { v("animation", animation); }
  static void Methods(eng::MethodTable<LevelHitFeedbackGfx>& m) {
    m.Add("AnimationDone", &LevelHitFeedbackGfx::AnimationDone);
    m.Add("Play", &LevelHitFeedbackGfx::Play);
  }

  void ValidateContent(eng::ContentIssues& issues) override;
  // Plays the default clip again from its start.
  void Play();
  void AnimationDone() { PutBackInPool(); }
};

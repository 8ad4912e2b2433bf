#pragma once
// One pooled hit pop-up. Its animation's default clip is the whole show; the clip's last key-frame
// event calls "AnimationDone", which deactivates the copy and so returns it to its pool.
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "game/framework/PoolItem.h"

class LevelHitFeedbackGfx : public PoolItem {
  ENG_TYPE(LevelHitFeedbackGfx, PoolItem)

  eng::Ref<eng::Animation> animation;

  void Fields(eng::FieldVisitor& v) { v("animation", animation); }
  static void Methods(eng::MethodTable<LevelHitFeedbackGfx>& m) {
    m.Add("AnimationDone", &LevelHitFeedbackGfx::AnimationDone);
    m.Add("Play", &LevelHitFeedbackGfx::Play);
  }

  // Plays the default clip again from its start.
  void Play();
  void AnimationDone() { PutBackInPool(); }
};

#pragma once
// A poison display that plays the clip "Apply" of its animation when the poison starts and "Remove"
// when it ends, each stopping the player's other clips.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/effects/IPoison.h"

class CreatureEffectAnimation : public eng::Component, public IPoison {
  ENG_TYPE(CreatureEffectAnimation, eng::Component)

  static constexpr const char* APPLY_CLIP = "Apply";
  static constexpr const char* REMOVE_CLIP = "Remove";

  eng::Ref<eng::Animation> _animation;

  void Fields(eng::FieldVisitor& v) { v("_animation", _animation); }

  void ApplyPoison() override;
  void RemovePoison() override;
};

#pragma once
// The scoreboard's beat animation: one queue turn after the beat its animation plays the default
// clip, whose key frame calls PlayParticles.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/modes/endgame/HighscoreBeatEffect.h"

class HighscoreBeatEffectScoreboardSingplayer : public HighscoreBeatEffect {
  ENG_TYPE(HighscoreBeatEffectScoreboardSingplayer, HighscoreBeatEffect)

  eng::Ref<eng::Animation> _animation;
  std::vector<eng::Ref<eng::ParticleSystem>> particlesSystems;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<HighscoreBeatEffectScoreboardSingplayer>& m);

  void HighscoreBeat() override;
  void StartEffect();
  void PlayParticles();
};

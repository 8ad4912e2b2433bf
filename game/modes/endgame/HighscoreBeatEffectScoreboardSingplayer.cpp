/*
 * Splits the effect into two steps: HighscoreBeat defers StartEffect, which plays the animation,
 * and the animation triggers PlayParticles at its own moment. Animation and particle systems are
 * optional, and empty references are skipped.
 */
#include "game/modes/endgame/HighscoreBeatEffectScoreboardSingplayer.h"

#include "game/framework/ExecutionManager.h"

void HighscoreBeatEffectScoreboardSingplayer::Fields(eng::FieldVisitor& v) {
  v("_animation", _animation);
  v("particlesSystems", particlesSystems);
}

// Registers the methods by name, which is how a clip's key frame reaches PlayParticles; renaming
// one here breaks the clips that use it.
void HighscoreBeatEffectScoreboardSingplayer::Methods(eng::MethodTable<HighscoreBeatEffectScoreboardSingplayer>& m) {
  m.Add("StartEffect", &HighscoreBeatEffectScoreboardSingplayer::StartEffect);
  m.Add("PlayParticles", &HighscoreBeatEffectScoreboardSingplayer::PlayParticles);
}

void HighscoreBeatEffectScoreboardSingplayer::HighscoreBeat() {
  // The base class already queued the call that leads here, so queueing again puts the animation
  // one turn later. Without a queue both steps run at once.
  eng::Ref<HighscoreBeatEffectScoreboardSingplayer> self(this);
  if (ExecutionManager* queue = ExecutionManager::script())
    queue->ExecuteWhenReady([self] {
      if (self) self->StartEffect();
    });
  else
    StartEffect();
}

void HighscoreBeatEffectScoreboardSingplayer::StartEffect() {
  if (eng::Animation* animation = _animation.Get()) animation->Play();
}

void HighscoreBeatEffectScoreboardSingplayer::PlayParticles() {
  for (const auto& particles : particlesSystems)
    if (eng::ParticleSystem* p = particles.Get()) p->Play();
}

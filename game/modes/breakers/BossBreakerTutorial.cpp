/*
 * Plays the introduction's clip as soon as the component starts, without waiting for BossReached.
 * Key frames find Pause and Resume by the names registered in Methods, so changing a name there
 * cuts off the clips that use it.
 */
#include "game/modes/breakers/BossBreakerTutorial.h"

#include "game/modes/RulesIsland.h"
#include "game/world/camera/Camera2DShake.h"

void BossBreakerTutorial::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_animation", _animation);
  v("_soundRumble", _soundRumble);
}

void BossBreakerTutorial::Methods(eng::MethodTable<BossBreakerTutorial>& m) {
  m.Add("Pause", &BossBreakerTutorial::Pause);
  m.Add("Resume", &BossBreakerTutorial::Resume);
}

void BossBreakerTutorial::OnStart() {
  Breaker::OnStart();
  if (eng::Animation* animation = _animation.Get()) animation->Play("Show");
}

void BossBreakerTutorial::Resume() {
  Camera2DShake::ShakeSceneCamera();
  if (eng::SoundSource* rumble = _soundRumble.Get()) rumble->Play();
}

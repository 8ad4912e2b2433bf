/*
 * Stages the boss introduction when the island rules announce a boss. OnStart hides the object and
 * subscribes, and OnBossReached shows it and plays the clip, whose key frames reach Pause and
 * Resume by the names registered in Methods.
 */
#include "game/modes/breakers/BossBreaker.h"

#include "engine/core/GameObject.h"
#include "game/modes/RulesIsland.h"
#include "game/world/camera/Camera2DShake.h"

void BossBreaker::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("_animation", _animation);
  v("_soundRumble", _soundRumble);
}

void BossBreaker::Methods(eng::MethodTable<BossBreaker>& m) {
  m.Add("Pause", &BossBreaker::Pause);
  m.Add("Resume", &BossBreaker::Resume);
}

void BossBreaker::OnStart() {
  Breaker::OnStart();
  gameObject().SetActive(false);
  // The cast gives null when the scene's rules are of another kind; the object then stays hidden.
  if (!_rules) _rules.Reset(dynamic_cast<RulesIsland*>(GameRules::script()));
  if (RulesIsland* rules = _rules.Get()) {
    rules->BossReached.Add(this, &BossBreaker::OnBossReached);
    _listening = true;
  }
}

void BossBreaker::OnDestroy() {
  // Still false when OnStart found no rules, so only a handler that was added is removed.
  if (_listening)
    if (RulesIsland* rules = _rules.Get()) rules->BossReached.Remove(this, &BossBreaker::OnBossReached);
}

void BossBreaker::OnBossReached() {
  gameObject().SetActive(true);
  if (eng::Animation* animation = _animation.Get()) animation->Play("Show");
}

void BossBreaker::Resume() {
  Camera2DShake::ShakeSceneCamera();
  if (eng::SoundSource* rumble = _soundRumble.Get()) rumble->Play();
}

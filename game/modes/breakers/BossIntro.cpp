/*
 * Turns key frames of the introduction's clip into calls on the boss's entrance, the line effect
 * and the breaker. Each target is optional, and a missing one skips its own step. AnimationDone
 * closes the sequence, with the breaker's object destroyed last because Done is raised from it.
 */
#include "game/modes/breakers/BossIntro.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/pause/PauseControls.h"

void BossIntro::Fields(eng::FieldVisitor& v) {
  v("_bossIntroAnimation", _bossIntroAnimation);
  v("_lineEffectAnimation", _lineEffectAnimation);
  v("breaker", breaker);
  v("pauseControls", pauseControls);
}

void BossIntro::Methods(eng::MethodTable<BossIntro>& m) {
  m.Add("PlayBossIntro", &BossIntro::PlayBossIntro);
  m.Add("PlayLineEffect", &BossIntro::PlayLineEffect);
  m.Add("AnimationDone", &BossIntro::AnimationDone);
}

void BossIntro::PlayBossIntro() {
  if (eng::Animation* animation = _bossIntroAnimation.Get()) animation->Play();
}

void BossIntro::PlayLineEffect() {
  if (eng::Animation* animation = _lineEffectAnimation.Get()) animation->Play();
}

void BossIntro::AnimationDone() {
  // Done before the breaker is tested, so the layers resume even when no breaker is set.
  if (PauseControls* controls = pauseControls.Get()) controls->Resume();
  Breaker* done = breaker.Get();
  if (!done) return;
  // The breaker's Done may destroy things; the object is taken by handle first.
  const eng::Ref<eng::GameObject> object(&done->gameObject());
  done->AnimationDone();
  // Null by now if a Done listener has already destroyed the object.
  if (eng::GameObject* go = object.Get()) eng::Destroy(go);
}

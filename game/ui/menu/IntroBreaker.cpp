/*
 * Runs the logo interlude once its object starts: the clip is played and the run is marked as
 * having had an interlude. After that the clip is in charge, its key-frame events calling the
 * registered methods by name. The played flag is held in one static shared by all instances, not
 * in the object.
 */
#include "game/ui/menu/IntroBreaker.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/RunScoped.h"

namespace {
struct Played {
  bool wasPlayed = false;
};
Played& State() {
  static RunScoped<Played> state;
  return state.Get();
}
}  // namespace

void IntroBreaker::Methods(eng::MethodTable<IntroBreaker>& m) {
  // These strings must match the event names in the clip's key frames.
  m.Add("PlayGong", &IntroBreaker::PlayGong);
  m.Add("PlaySwoosh1", &IntroBreaker::PlaySwoosh1);
  m.Add("Play", &IntroBreaker::Play);
}

void IntroBreaker::OnStart() {
  Breaker::OnStart();
  Play();
  // Set after Play: when Play ends the interlude at once, Done handlers still see the flag's
  // earlier value.
  State().wasPlayed = true;
}

void IntroBreaker::Play() {
  eng::Animation* animation = gameObject().GetComponent<eng::Animation>();
  if (!animation || !animation->Play()) {
    // Without its animation nothing would ever end the interlude: end it at once.
    eng::Debug::LogError("IntroBreaker on " + gameObject().name + ": no animation to play; done at once");
    AnimationDone();
  }
}

void IntroBreaker::PlayGong() {
  if (eng::SoundSource* gong = _gong.Get()) gong->Play();
}

void IntroBreaker::PlaySwoosh1() {
  if (eng::SoundSource* swoosh = _swoosh1.Get()) swoosh->Play();
}

bool IntroBreaker::WasPlayed() { return State().wasPlayed; }

void IntroBreaker::SetWasPlayed(bool played) { State().wasPlayed = played; }

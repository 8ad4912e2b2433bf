/*
 * Plays named clips on a game object, with one state per clip that holds its player, speed and
 * enabled flag. The states are derived from the public clip fields and rebuilt lazily when those
 * change, so methods that look up a state sync first. Play and Stop only switch and rewind states;
 * time moves in Step, which also ends finished clips. Clip handlers may call back into this class
 * during a step, so a generation number on each state reveals such changes, and replaced states
 * are freed only at the next step.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"

namespace eng {

AnimationState::AnimationState(AnimationClip* clip) : _name(clip->name) {
  _player.Start(clip);
}
AnimationState::~AnimationState() = default;

float AnimationState::normalizedTime() const {
  float len = _player.length();
  // A clip of zero length reports 0 instead of dividing by zero. Otherwise 0.5 s into a 2 s clip
  // gives 0.25.
  return len > 0 ? _player.time() / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) {
  _player.SetTime(t * _player.length());
}

void AnimationState::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Lets Step notice a stop and replay within one handler. From generation 4, Stop makes it 5 and
  // 6 and Play 7 and 8: the state is enabled again, but the number no longer matches.
  ++_generation;
}

void AnimationState::Restart() {
  ++_generation;
  _player.Start(_player.clip(), _player.wrapMode());
}

void Animation::SyncStates() {
  // Compares clip pointers only, so renaming a clip in place does not trigger a rebuild.
  if (_statesBuilt && clips == _builtClips && clip == _builtDefault) return;
  _statesBuilt = true;
  _builtClips = clips;
  _builtDefault = clip;
  std::vector<AnimationClip*> wanted;
  auto want = [&](AnimationClip* c) {
    if (!c) return;
    for (AnimationClip* w : wanted)
      if (w == c || w->name == c->name) return;
    wanted.push_back(c);
  };
  for (AnimationClip* c : clips) want(c);
  want(clip);
  std::vector<std::unique_ptr<AnimationState>> next;
  for (AnimationClip* c : wanted) {
    std::unique_ptr<AnimationState> kept;
    // A clip that remains keeps its state, and with it its time and enabled flag. The move leaves
    // a null behind, so what is still set afterwards belongs to removed clips.
    for (auto& s : _states)
      if (s && s->clip() == c) kept = std::move(s);
    next.push_back(kept ? std::move(kept) : std::make_unique<AnimationState>(c));
  }
  for (auto& s : _states)
    if (s) {
      s->Retire();
      // Parked rather than freed, because Step may be running and holds raw pointers to states.
      _retired.push_back(std::move(s));
    }
  _states = std::move(next);
}

AnimationState* Animation::GetState(int index) {
  SyncStates();
  if (index < 0 || static_cast<size_t>(index) >= _states.size()) return nullptr;
  return _states[static_cast<size_t>(index)].get();
}

AnimationState* Animation::GetState(const std::string& name) {
  SyncStates();
  for (auto& s : _states)
    if (s->name() == name) return s.get();
  return nullptr;
}

int Animation::stateCount() {
  SyncStates();
  return static_cast<int>(_states.size());
}

bool Animation::Play() {
  if (!clip) {
    Debug::LogWarning("Animation on " + GetName() + " has no default clip to play");
    return false;
  }
  return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
  AnimationState* target = GetState(name);
  if (!target) {
    Debug::LogWarning("Animation on " + GetName() + " has no clip named " + name + " to play");
    return false;
  }
  // Stops and rewinds the other states. A target that is already playing is left alone, so calling
  // this every frame does not restart it.
  for (auto& s : _states)
    if (s.get() != target && s->_enabled) {
      s->Restart();
      s->SetEnabled(false);
    }
  if (!target->_enabled) {
    target->Restart();
    target->SetEnabled(true);
  }
  return true;
}

void Animation::Stop() {
  SyncStates();
  for (auto& s : _states) {
    s->SetEnabled(false);
    s->Restart();
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* s = GetState(name)) {
    s->SetEnabled(false);
    s->Restart();
  }
}

bool Animation::isPlaying() const {
  // Reads the states without syncing, so clips assigned since the last sync are not considered
  // yet.
  for (auto& s : _states)
    if (s->_enabled) return true;
  return false;
}

bool Animation::IsPlaying(const std::string& name) const {
  for (auto& s : _states)
    if (s->_enabled && s->name() == name) return true;
  return false;
}

void Animation::Step(float dt) {
  _retired.clear();
  SyncStates();
  GameObject& go = gameObject();
  // The states playing as the step begins advance; one that a handler starts or restarts during the
  // step waits for the next (states are never freed before the next step).
  _stepping.clear();
  for (auto& s : _states)
    if (s->_enabled) _stepping.push_back({s.get(), s->_generation});
  for (const auto& [s, generation] : _stepping) {
    if (!s->_enabled || s->_generation != generation) continue;
    ClipPlayer::Result r = s->_player.Advance(go, dt * s->_speed, *this, s->_generation);
    // A handler may have destroyed or disabled this component, in which case the remaining states
    // must not advance.
    if (!isAlive() || !isActiveAndEnabled()) return;
    // Rewinds an ended clip only if no handler stopped or restarted it meanwhile; otherwise the
    // handler's choice would be undone.
    if (r == ClipPlayer::Result::Ended && s->_enabled && s->_generation == generation) {
      s->SetEnabled(false);
      s->Restart();
    }
  }
}

void Animation::OnCreate() {
  AnimationSystem::Current().Add(*this);
}

void Animation::OnStart() {
  _autoPlayed = true;
  // Skipped when something already plays, since Play would stop it.
  if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnEnable() {
  // The first enable comes before the start, when fields set after creation are not known yet.
  if (_autoPlayed && playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDestroy() {
  for (auto& s : _states) s->Retire();
}

// Looks at the clips themselves rather than the states, so the answer needs no sync.
bool Animation::SendsEvent(const std::string& method) const {
  auto sends = [&](const AnimationClip* c) {
    if (!c) return false;
    for (const AnimationEvent& e : c->events)
      if (e.method == method) return true;
    return false;
  };
  if (sends(clip)) return true;
  for (const AnimationClip* c : clips)
    if (sends(c)) return true;
  return false;
}

}  // namespace eng

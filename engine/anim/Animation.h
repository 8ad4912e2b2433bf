#pragma once
// The keyframed player: a list of clips, each with a state (speed, time, playing flag), one of them
// the default. Playing a clip by name stops the others. Playing states advance once per frame in the
// engine's animation step (scaled time, times their speed); their events fire there.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace eng {

class Animation;

// One clip's playback inside an Animation. Owned by its Animation; hold it by Ref<AnimationState>
// across frames (it dies with its Animation, or when its clip leaves the clip list).
class AnimationState final : public Object {
 public:
  explicit AnimationState(AnimationClip* clip);
  ~AnimationState() override;

  const std::string& GetName() const override { return _name; }
  const std::string& name() const { return _name; }
  AnimationClip* clip() const { return _player.clip(); }

  // Clip seconds per second of scaled time; 0 holds the pose (a paused player).
  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = std::isfinite(speed) ? speed : 0.0f; }
  // Seconds since the state started; a set is a jump (no events) that shows at the next animation
  // step, also at speed 0.
  float time() const { return _player.time(); }
  void SetTime(float seconds) { _player.SetTime(seconds); }
  // Time in clip lengths (0 at the start, 1 at the end of the first pass).
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  float length() const { return _player.length(); }
  WrapMode wrapMode() const { return _player.wrapMode(); }
  void SetWrapMode(WrapMode w) { _player.SetWrapMode(w); }

  // A playing state advances and shows its pose. Enabling one does not stop the others.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool playing() const { return _enabled; }

 private:
  friend class Animation;
  void Restart();
  void Retire() { MarkDead(); }

  std::string _name;
  ClipPlayer _player;
  float _speed = 1;
  bool _enabled = false;
  uint32_t _generation = 0;  // bumped by every start and stop: an event handler's change is seen
};

class Animation : public Component {
  ENG_TYPE(Animation, Component)

  // The default clip; it is also a state even when not in `clips`.
  AnimationClip* clip = nullptr;
  std::vector<AnimationClip*> clips;
  // Plays the default clip when the component starts and when it is enabled again.
  bool playAutomatically = true;

  void Fields(FieldVisitor& v) {
    v("clip", clip);
    v("clips", clips);
    v("playAutomatically", playAutomatically);
  }

  // Plays the default clip / the clip named `name`, stopping every other state. A state already
  // playing goes on where it is; a stopped one starts at time 0. Unknown names are logged and give
  // false.
  // Whether any clip of this player (the default clip or one of `clips`) has a key-frame event
  // calling `method`: what a component that waits for that event needs (content checks ask it).
  bool SendsEvent(const std::string& method) const;
  bool Play();
  bool Play(const std::string& name);
  // Stops every state / the named one and rewinds it to time 0; the pose stays as it is.
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;

  // States in list order: the clips of `clips` (by name, first entry wins), then the default clip
  // when it is not listed. nullptr when there is no such state.
  AnimationState* GetState(int index);
  AnimationState* GetState(const std::string& name);
  int stateCount();

  // Called by the animation system once per frame while active and enabled.
  void Step(float dt);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class AnimationState;
  // Rebuilds the state list when `clips` or `clip` changed, keeping the states of clips that stay.
  void SyncStates();

  std::vector<std::unique_ptr<AnimationState>> _states;
  std::vector<std::unique_ptr<AnimationState>> _retired;  // freed at the next step, not mid-event
  std::vector<std::pair<AnimationState*, uint32_t>> _stepping;
  std::vector<AnimationClip*> _builtClips;
  AnimationClip* _builtDefault = nullptr;
  bool _statesBuilt = false;
  bool _autoPlayed = false;
};

}  // namespace eng

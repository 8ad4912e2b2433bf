#pragma once
// Playback of one clip on one animated object: the clip's time, its tracks bound to the targets
// below the object, the pose at a time, and the events crossed by each advance. The keyframed
// player's states and the state machine's current state each own one.
//
// Events fire once each when the clip's time passes them: an advance from t0 to t1 fires the
// events in (t0, t1], and the first advance after Start also those at t0 (so an event at time 0
// fires). An event at a clip's end fires when the end is reached; a looping clip fires every event
// once per loop, the end's before the next loop's start. Jumps (SetTime) and backward advances
// fire none.
#include <cstdint>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace eng {

class ClipPlayer {
 public:
  enum class Result {
    Running,
    Ended,        // a Once clip reached its end: its end pose and end events are done
    Interrupted,  // an event handler stopped or replaced the playback, or destroyed its owner
  };

  // Starts `clip` (may be null: an empty state) at time 0 with its own wrap mode, or `wrap`.
  void Start(AnimationClip* clip);
  void Start(AnimationClip* clip, WrapMode wrap);
  AnimationClip* clip() const { return _clip; }
  WrapMode wrapMode() const { return _wrap; }
  void SetWrapMode(WrapMode w) { _wrap = w; }

  // Seconds since Start; keeps growing past the end of looping and clamped clips.
  float time() const { return static_cast<float>(_time); }
  // A jump: no events; the pose follows at the next advance or SampleIfDirty.
  void SetTime(float t);
  // The clip's length (0 without a clip).
  float length() const;
  // The time inside the clip that the pose shows.
  float localTime() const;

  // Advances the clip's time by `delta` seconds, applies the pose to the targets below `root` and
  // fires the events passed on `root`'s components. `owner` and `generation` identify the playback:
  // when a handler destroys the owner or changes the generation the remaining events are skipped.
  Result Advance(GameObject& root, float delta, const Object& owner, const uint32_t& generation);
  // Applies the pose at the current time if a jump has not been shown yet.
  void SampleIfDirty(GameObject& root);
  void Sample(GameObject& root);

 private:
  struct Bound {
    Ref<GameObject> target;
    Ref<Component> component;
    const AnimatedProperty::Entry<float>* floatEntry = nullptr;
    const AnimatedProperty::Entry<Color>* colorEntry = nullptr;
    const AnimatedProperty::Entry<std::string>* nameEntry = nullptr;
    int lastName = -1;
    bool ok = false;
  };
  void Bind(GameObject& root);
  void ApplyTrack(const AnimationTrack& track, Bound& b, float t);
  bool FireWindow(GameObject& root, double t0, double t1, bool inclusiveStart, const Object& owner,
                  const uint32_t& generation);
  bool Dispatch(GameObject& root, size_t eventIndex, const Object& owner, const uint32_t& generation);

  AnimationClip* _clip = nullptr;
  WrapMode _wrap = WrapMode::Once;
  double _time = 0;
  bool _fresh = true;  // the next advance includes its start time
  bool _dirty = true;  // the pose does not show _time yet
  // Bindings: per track of the clip, made on first use for the root they were made for.
  std::vector<Bound> _bound;
  const GameObject* _boundRoot = nullptr;
  const AnimationClip* _boundClip = nullptr;
  std::vector<bool> _reported;  // per event: "no receiver" already logged
};

}  // namespace eng

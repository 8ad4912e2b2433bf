/*
 * Moves a clip's time forward, writes the pose for that time into the objects below a root and
 * calls the event methods passed on the way. Start and SetTime only change state; the next Advance
 * or SampleIfDirty binds the tracks to objects and properties if the stored bindings do not match,
 * then evaluates them. Advance stores the new time and applies the pose before an event runs, so
 * handlers see the object as it is at the end of the step. Handlers may restart the player or
 * destroy its owner, so the event code compares the caller's generation counter with a copy and
 * unwinds on a change.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

namespace {
// A frame spanning more loops than this (a tiny looping clip, a huge frame) fires the events of
// the last loops only: each event still fires at most once per loop it passes.
constexpr int64_t MAX_LOOPS_PER_ADVANCE = 64;

// Stands in when a track names no property. Only tracks that are looked up on a component need it;
// Bind finishes position, rotation, scale and active tracks without using a name.
const char* DefaultName(TrackProperty p) {
  return p == TrackProperty::Sprite ? "sprite" : "color";
}
std::string ClipLabel(const AnimationClip& clip) {
  return clip.path.empty() ? clip.name : clip.path;
}
}  // namespace

void ClipPlayer::Start(AnimationClip* clip) {
  Start(clip, clip ? clip->wrapMode : WrapMode::Once);
}

// Prepare runs before the clip is stored or sampled. The bindings are left alone here, since
// Sample compares clip and root itself: restarting the same clip on the same root needs no new
// lookup.
void ClipPlayer::Start(AnimationClip* clip, WrapMode wrap) {
  if (clip) clip->Prepare();
  _clip = clip;
  _wrap = wrap;
  _time = 0;
  _fresh = true;
  _dirty = true;
}

void ClipPlayer::SetTime(float t) {
  // A NaN or an infinity would survive every later addition to the time, so it becomes 0.
  _time = std::isfinite(t) ? t : 0.0;
  // Without this, an event exactly at the target time could fire on the next advance, although a
  // jump fires none.
  _fresh = false;
  _dirty = true;
}

float ClipPlayer::length() const {
  return _clip ? _clip->length : 0.0f;
}

float ClipPlayer::localTime() const {
  double len = length();
  if (len <= 0) return 0;
  switch (_wrap) {
    case WrapMode::Loop: {
      // fmod keeps the sign of its first argument, hence the correction: with a length of 2, time
      // 5 shows 1 and time -0.5 shows 1.5.
      double r = std::fmod(_time, len);
      if (r < 0) r += len;
      // The end of a loop shows the end pose, not the next loop's start.
      if (r == 0 && _time > 0) r = len;
      return static_cast<float>(r);
    }
    case WrapMode::PingPong: {
      // One period is the way there and back. With a length of 2, time 3 lies on the way back and
      // shows 4 - 3 = 1.
      double r = std::fmod(std::fabs(_time), 2 * len);
      return static_cast<float>(r <= len ? r : 2 * len - r);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return static_cast<float>(std::clamp(_time, 0.0, len));
}

void ClipPlayer::Bind(GameObject& root) {
  _boundRoot = &root;
  _boundClip = _clip;
  // Entries start with ok false, so a track whose lookup fails below is passed over by Sample.
  // Rebinding also clears the logged flags, so a missing receiver is logged again after it.
  _bound.assign(_clip ? _clip->tracks.size() : 0, Bound{});
  _reported.assign(_clip ? _clip->events.size() : 0, false);
  if (!_clip) return;
  for (size_t i = 0; i < _bound.size(); ++i) {
    const AnimationTrack& track = _clip->tracks[i];
    Bound& b = _bound[i];
    GameObject* target = &root;
    if (!track.path.empty()) {
      Transform* t = root.transform().Find(track.path);
      if (!t) {
        Debug::LogWarning("Animation clip " + ClipLabel(*_clip) + ": no object at path \"" + track.path +
                          "\" under " + root.name + "; the track is skipped");
        continue;
      }
      target = &t->gameObject();
    }
    b.target.Reset(target);
    // The conditional yields a temporary string, whose life the const reference extends to the end
    // of this iteration.
    const std::string& name = track.name.empty() ? std::string(DefaultName(track.property)) : track.name;
    Component* c = nullptr;
    switch (track.property) {
      case TrackProperty::Position:
      case TrackProperty::Rotation:
      case TrackProperty::Scale:
      case TrackProperty::Active:
        b.ok = true;
        continue;
      case TrackProperty::Color:
        c = AnimatedProperty::FindOn<Color>(*target, track.component, name, b.colorEntry);
        break;
      case TrackProperty::Sprite:
        c = AnimatedProperty::FindOn<std::string>(*target, track.component, name, b.nameEntry);
        break;
      case TrackProperty::Float:
        c = AnimatedProperty::FindOn<float>(*target, track.component, name, b.floatEntry);
        break;
    }
    if (!c) {
      Debug::LogWarning("Animation clip " + ClipLabel(*_clip) + ": " + target->name + " has no component" +
                        (track.component.empty() ? "" : " " + track.component) +
                        " with an animated property \"" + name + "\"; the track is skipped");
      continue;
    }
    b.component.Reset(c);
    b.ok = true;
  }
}

void ClipPlayer::ApplyTrack(const AnimationTrack& track, Bound& b, float t) {
  GameObject* go = b.target.Get();
  if (!go) return;
  const auto& curves = track.curves;
  // A missing or empty curve leaves the value as it was read from the object: a position track
  // with only curve 0 moves x and keeps y.
  auto channel = [&](size_t i, float& value) {
    if (i < curves.size() && !curves[i].empty()) value = curves[i].Evaluate(t);
  };
  Transform& tr = go->transform();
  switch (track.property) {
    case TrackProperty::Position: {
      Vec3 p = tr.localPosition(), old = p;
      channel(0, p.x);
      channel(1, p.y);
      // The setter is called only on a change, so a pose that stands still does not touch the
      // transform every frame.
      if (!(p == old)) tr.SetLocalPosition(p);
      return;
    }
    case TrackProperty::Rotation: {
      float r = tr.localRotation(), old = r;
      channel(0, r);
      if (r != old) tr.SetLocalRotation(r);
      return;
    }
    case TrackProperty::Scale: {
      Vec2 s = tr.localScale(), old = s;
      channel(0, s.x);
      channel(1, s.y);
      if (!(s == old)) tr.SetLocalScale(s);
      return;
    }
    case TrackProperty::Active: {
      if (curves.empty() || curves[0].empty()) return;
      // The curve acts as a switch with its threshold excluded: 0.5 is inactive, 0.51 is active.
      bool active = curves[0].Evaluate(t) > 0.5f;
      if (go->activeSelf() != active) go->SetActive(active);
      return;
    }
    case TrackProperty::Color: {
      Component* c = b.component.Get();
      if (!c || !b.colorEntry) return;
      Color col = b.colorEntry->get ? b.colorEntry->get(*c) : Color::White();
      channel(0, col.r);
      channel(1, col.g);
      channel(2, col.b);
      channel(3, col.a);
      b.colorEntry->set(*c, col);
      return;
    }
    case TrackProperty::Sprite: {
      Component* c = b.component.Get();
      if (!c || !b.nameEntry || track.names.empty()) return;
      // Finds the last key at or before t, which needs the names sorted by time. With keys at 0,
      // 0.5 and 1, t = 0.7 stops at the third key, so index is 1. A time before the first key
      // shows the first key.
      auto next = std::upper_bound(track.names.begin(), track.names.end(), t,
                                   [](float time, const NameKey& k) { return time < k.time; });
      int index = next == track.names.begin() ? 0 : static_cast<int>(next - track.names.begin()) - 1;
      // Written only when the key changes, so a value set by other code stays until the next key.
      // Bind resets lastName to -1, which equals no index and forces the first write.
      if (index == b.lastName) return;
      b.lastName = index;
      b.nameEntry->set(*c, track.names[static_cast<size_t>(index)].value);
      return;
    }
    case TrackProperty::Float: {
      Component* c = b.component.Get();
      if (!c || !b.floatEntry || curves.empty() || curves[0].empty()) return;
      b.floatEntry->set(*c, curves[0].Evaluate(t));
      return;
    }
  }
}

void ClipPlayer::Sample(GameObject& root) {
  _dirty = false;
  if (!_clip) return;
  // The size checks catch a clip whose number of tracks or events changed behind the same pointer;
  // the loop below indexes both lists with one counter.
  if (_boundRoot != &root || _boundClip != _clip || _bound.size() != _clip->tracks.size() ||
      _reported.size() != _clip->events.size())
    Bind(root);
  float t = localTime();
  for (size_t i = 0; i < _bound.size(); ++i)
    if (_bound[i].ok) ApplyTrack(_clip->tracks[i], _bound[i], t);
}

void ClipPlayer::SampleIfDirty(GameObject& root) {
  if (_dirty) Sample(root);
}

ClipPlayer::Result ClipPlayer::Advance(GameObject& root, float delta, const Object& owner,
                                       const uint32_t& generation) {
  if (!std::isfinite(delta)) delta = 0;
  const double len = length();
  const double t0 = _time;
  double t1 = t0 + delta;
  const bool inclusive = _fresh;
  _fresh = false;
  bool ended = false;
  // A clip without length cannot loop: it plays its start once and holds it.
  WrapMode wrap = len > 0 ? _wrap : (_wrap == WrapMode::Once ? WrapMode::Once : WrapMode::ClampForever);
  // With length 1, time 0.9 and delta 0.2 the time stops at 1 and the result is Ended. Without a
  // clip the length is 0, so a Once playback ends on its first advance that does not go backward.
  if (wrap == WrapMode::Once && t1 >= len) {
    t1 = len;
    ended = true;
  }
  if ((wrap == WrapMode::Once || wrap == WrapMode::ClampForever) && t1 < 0) t1 = 0;
  _time = t1;
  if (delta != 0 || _dirty || inclusive) Sample(root);
  if (_clip && !_clip->events.empty() && (t1 > t0 || inclusive)) {
    // generation refers to the caller's counter, which a handler may change, so the value from
    // before the events has to be copied.
    const uint32_t expected = generation;
    if (!FireWindow(root, t0, t1, inclusive, owner, generation) || !owner.isAlive() || generation != expected)
      return Result::Interrupted;
  }
  return ended ? Result::Ended : Result::Running;
}

bool ClipPlayer::FireWindow(GameObject& root, double t0, double t1, bool inclusiveStart, const Object& owner,
                            const uint32_t& generation) {
  const auto& events = _clip->events;
  const double len = _clip->length;
  const bool looping = len > 0 && (_wrap == WrapMode::Loop || _wrap == WrapMode::PingPong);
  int64_t kFirst = 0, kLast = 0;
  if (looping) {
    kLast = static_cast<int64_t>(std::floor(t1 / len));
    // Begins one loop early, so an event at the end of the previous loop is still considered when
    // t0 lies on the boundary or the division rounds up; the window test drops those already
    // passed. Loops below 0 are cut off, so negative times fire nothing.
    kFirst = std::max<int64_t>(0, static_cast<int64_t>(std::floor(t0 / len)) - 1);
    kFirst = std::max(kFirst, kLast - MAX_LOOPS_PER_ADVANCE);
  }
  const uint32_t expected = generation;
  for (int64_t k = kFirst; k <= kLast; ++k) {
    // Odd loops run backward. With length 2, an event at 0.5 falls at 2 + (2 - 0.5) = 3.5 in loop
    // 1. Walking the list in reverse there keeps the calls in time order, provided the events are
    // sorted by time.
    const bool backward = _wrap == WrapMode::PingPong && (k % 2) == 1;
    const double base = static_cast<double>(k) * len;
    for (size_t n = 0; n < events.size(); ++n) {
      size_t i = backward ? events.size() - 1 - n : n;
      double local = events[i].time;
      double at = looping ? base + (backward ? len - local : local) : local;
      // A ping-pong turn is one moment: the event there fires once, not once per direction.
      if (_wrap == WrapMode::PingPong && looping && k > 0 && at == base) continue;
      // The open start and closed end let successive advances meet without a gap or a second call.
      bool in = (inclusiveStart ? at >= t0 : at > t0) && at <= t1;
      if (!in) continue;
      if (!Dispatch(root, i, owner, generation)) return false;
      if (!owner.isAlive() || generation != expected) return false;
    }
  }
  return true;
}

// Returns false only when a handler ended the playback; an event without a receiver counts as
// handled.
bool ClipPlayer::Dispatch(GameObject& root, size_t eventIndex, const Object& owner,
                          const uint32_t& generation) {
  const AnimationEvent& e = _clip->events[eventIndex];
  // Receivers are collected before the first call, because a handler may add or remove components
  // on root. One destroyed by an earlier handler comes back null from its Ref and is skipped.
  std::vector<Ref<Component>> receivers;
  for (auto& c : root.components())
    if (c->isAlive() && c->GetType().FindMethod(e.method)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    if (eventIndex < _reported.size() && !_reported[eventIndex]) {
      _reported[eventIndex] = true;
      Debug::LogError("Animation event " + e.method + " of clip " + ClipLabel(*_clip) +
                      " has no receiver on " + root.name);
    }
    return true;
  }
  std::array<Value, AnimationEvent::MAX_ARGS> args;
  size_t count = std::min(e.args.size(), AnimationEvent::MAX_ARGS);
  for (size_t i = 0; i < count; ++i) args[i] = e.args[i].ToValue();
  const uint32_t expected = generation;
  for (auto& r : receivers) {
    Component* c = r.Get();
    if (!c) continue;
    CallMethod(*c, e.method, std::span<const Value>(args.data(), count));
    // Tested after each call, so the remaining receivers get no event from a playback that has
    // been stopped or replaced.
    if (!owner.isAlive() || generation != expected) return false;
  }
  return true;
}

}  // namespace eng

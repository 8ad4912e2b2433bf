/*
 * Builds the concrete tweens and registers them with the current animation system's runner. Each
 * consists of a channel, which reads and writes one value, and a shape, which computes the value
 * from the start value and the eased progress. The factories check their target, pick the two
 * parts and pass them through Shaped to Start, which sets the duration and the bindings. Punches
 * and shakes use shapes that swing around the start value and return to it. A factory that cannot
 * use its target returns an inert handle, on which chained calls do nothing.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenRunner.h"

namespace eng {

namespace {
using detail::TweenCore;

// Progress is not clamped, so overshooting eases pass the end: from 10 to 20 at 1.1 gives 21.
float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// A value reached through a getter and a setter.
template <class V>
struct Channel {
  // Either function may be empty: without a getter the start is a default value, and without a
  // setter nothing is written.
  std::function<V()> get;
  std::function<void(V)> set;
};

// Reads its channel once when the delay ends (the start), then writes shape(start, eased progress).
template <class V>
class ShapedTween final : public TweenCore {
 public:
  using Shape = std::function<V(const V& start, float e)>;
  ShapedTween(Channel<V> channel, Shape shape) : _channel(std::move(channel)), _shape(std::move(shape)) {}
  void Release() override {
    TweenCore::Release();
    // The channel and the shape hold captures as well, possibly handles to this very tween, so
    // they are dropped along with the callbacks.
    _channel = {};
    _shape = nullptr;
  }

 protected:
  void Begin() override { _start = _channel.get ? _channel.get() : V{}; }
  void Apply(float e) override {
    if (_channel.set) _channel.set(_shape(_start, e));
  }

 private:
  Channel<V> _channel;
  Shape _shape;
  V _start{};
};

template <class V>
typename ShapedTween<V>::Shape ToEnd(V end) {
  return [end](const V& start, float e) { return Mix(start, end, e); };
}
// Rotation the shortest way: the end is reached through the smaller angle.
ShapedTween<float>::Shape ToAngle(float end) {
  // From 350 to 10 the difference is 20, so the value written runs up to 370, the same direction
  // as 10, and does not turn back through 180.
  return [end](const float& start, float e) { return start + mathf::DeltaAngle(start, end) * e; };
}
// Around the start: start + offset(progress), and exactly the start at the end.
template <class V>
typename ShapedTween<V>::Shape AroundStart(std::function<V(float)> offset) {
  // Returning the start itself at the end leaves no rounding residue, so repeated punches do not
  // make the object drift.
  return [offset](const V& start, float e) { return e >= 1 ? start : start + offset(e); };
}

Tween Start(std::shared_ptr<TweenCore> core, float duration, const TweenTarget* target) {
  // An infinite, NaN or negative duration becomes 0, and such a tween finishes at its first update
  // past the delay.
  core->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  if (target) {
    // Component and object are both bound, so the loss of either ends the tween and KillTarget
    // finds it through either.
    if (target->component) core->bound.emplace_back(target->component.Get());
    core->bound.emplace_back(target->object.Get());
  }
  // The tween is listed before the caller has chained its setters. They still take effect, since
  // the runner reads the settings only when it steps.
  AnimationSystem::Current().tweens().Add(core);
  return Tween(std::move(core));
}

template <class V>
Tween Shaped(const TweenTarget* target, Channel<V> channel, typename ShapedTween<V>::Shape shape,
             float duration, Ease ease = Ease::OutQuad) {
  auto core = std::make_shared<ShapedTween<V>>(std::move(channel), std::move(shape));
  // Set before the handle is returned, so a SetEase chained by the caller overrides it.
  core->ease = ease;
  return Start(core, duration, target);
}

// Transform channels of a target. They touch the object only while it lives: a tween checks its
// bindings before every read and write.
Channel<Vec2> PositionOf(Ref<GameObject> o, bool local) {
  // The lambdas capture a reference and look up the transform at each call. Nothing in them tests
  // the object, so the tween must be bound to it.
  if (local)
    return {[o] { return o->transform().localPosition().xy(); },
            [o](Vec2 v) { o->transform().SetLocalPosition(v); }};
  return {[o] { return o->transform().position2(); }, [o](Vec2 v) { o->transform().SetPosition(v); }};
}
Channel<float> RotationOf(Ref<GameObject> o, bool local) {
  if (local)
    return {[o] { return o->transform().localRotation(); },
            [o](float v) { o->transform().SetLocalRotation(v); }};
  return {[o] { return o->transform().rotation(); }, [o](float v) { o->transform().SetRotation(v); }};
}
Channel<Vec2> ScaleOf(Ref<GameObject> o) {
  return {[o] { return o->transform().localScale(); }, [o](Vec2 v) { o->transform().SetLocalScale(v); }};
}

bool Usable(const TweenTarget& t, const char* what) {
  // Checks only the moment of creation; a later death is caught by the bindings in Goto.
  if (t.object) return true;
  Debug::LogError(std::string("Tween: ") + what + " of a destroyed object");
  return false;
}

// Half-waves of decreasing height: the k-th of n is (1 - k/n) high, backward ones scaled by elasticity.
float PunchFactor(float t, int vibrato, float elasticity) {
  // With a vibrato of 4 and an elasticity of 0.5, progress 0.375 gives x = 1.5 and k = 1. The
  // height is 1 - 1/4 = 0.75, times -0.5 is -0.375, and the sine is at its peak of 1, so the
  // result is -0.375.
  int n = std::max(1, vibrato);
  float x = t * static_cast<float>(n);
  int k = static_cast<int>(std::floor(x));
  // At progress 1 no half-wave is left, and an ease that dips below 0 would select a negative one;
  // both give no offset.
  if (k >= n || k < 0) return 0;
  float amp = 1 - static_cast<float>(k) / static_cast<float>(n);
  if (k % 2 == 1) amp *= -std::clamp(elasticity, 0.0f, 1.0f);
  // Each half-wave begins and ends at 0, so neighbours of different height join without a jump.
  return amp * std::sin(PI * (x - static_cast<float>(k)));
}

// Waypoints of a shake: unit directions scaled by the fade, first and last at the start.
std::vector<Vec2> ShakePoints(float duration, int vibrato, float randomness, bool fadeOut) {
  // The vibrato counts segments per second: 10 over 0.5 seconds gives 5 segments and 6 points. At
  // least 2 segments are made, so that one point lies away from the start.
  int n = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(0.0f, duration))));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vec2> points(static_cast<size_t>(n) + 1);
  float angle = Random::Range(0.0f, 360.0f);
  for (int k = 1; k < n; ++k) {
    // Each direction is roughly opposite to the last. A randomness of 0 swings along one line, and
    // 180 allows any direction.
    if (k > 1) angle += 180.0f + Random::Range(-randomness, randomness);
    // With 5 segments the inner points fade through 0.8, 0.6, 0.4 and 0.2.
    float amp = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
    points[static_cast<size_t>(k)] = Vec2(std::cos(angle * DEG2RAD), std::sin(angle * DEG2RAD)) * amp;
  }
  return points;
}
// Needs at least two points, which ShakePoints guarantees.
Vec2 AlongPoints(const std::vector<Vec2>& points, float t) {
  int n = static_cast<int>(points.size()) - 1;
  float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
  // At progress 1 with 5 segments x is 5; limiting k to 4 keeps k + 1 within the list, and the
  // remaining fraction of 1 lands on the last point.
  int k = std::min(static_cast<int>(std::floor(x)), n - 1);
  return Vec2::Lerp(points[static_cast<size_t>(k)], points[static_cast<size_t>(k) + 1],
                    x - static_cast<float>(k));
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  // With no target there are no bindings, so KillTarget cannot find this tween and it outlives
  // whatever the functions capture, unless the caller adds SetTarget.
  return Shaped<float>(nullptr, {std::move(getter), std::move(setter)}, ToEnd(end), duration);
}
Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
  return Shaped<Vec2>(nullptr, {std::move(getter), std::move(setter)}, ToEnd(end), duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
  return Shaped<Color>(nullptr, {std::move(getter), std::move(setter)}, ToEnd(end), duration);
}

Tween Tweens::Move(TweenTarget target, Vec2 end, float duration) {
  if (!Usable(target, "a move")) return {};
  // The start is not read here but when the delay ends, so a move appended to a sequence continues
  // from where the previous one left the object.
  return Shaped(&target, PositionOf(target.object, false), ToEnd(end), duration);
}
Tween Tweens::LocalMove(TweenTarget target, Vec2 end, float duration) {
  if (!Usable(target, "a move")) return {};
  return Shaped(&target, PositionOf(target.object, true), ToEnd(end), duration);
}
Tween Tweens::Scale(TweenTarget target, Vec2 end, float duration) {
  if (!Usable(target, "a scale")) return {};
  return Shaped(&target, ScaleOf(target.object), ToEnd(end), duration);
}
Tween Tweens::Rotate(TweenTarget target, float endDegrees, float duration) {
  if (!Usable(target, "a rotation")) return {};
  // Turns by at most half a circle, whatever end angle is given; full spins cannot be made this
  // way.
  return Shaped(&target, RotationOf(target.object, false), ToAngle(endDegrees), duration);
}
Tween Tweens::LocalRotate(TweenTarget target, float endDegrees, float duration) {
  if (!Usable(target, "a rotation")) return {};
  return Shaped(&target, RotationOf(target.object, true), ToAngle(endDegrees), duration);
}

namespace {
// The colour channel of a tween target's component (bound to it), or nullptr (logged).
Component* ColourOf(const TweenTarget& target, Channel<Color>& channel) {
  const AnimatedProperty::Entry<Color>* entry = nullptr;
  Component* c = nullptr;
  // A component given explicitly is the only candidate: if it has no colour property, the rest of
  // the object is not searched.
  if (Component* given = target.component.Get()) {
    entry = AnimatedProperty::Find<Color>(given->GetType(), "color");
    c = entry ? given : nullptr;
  } else if (GameObject* go = target.object.Get()) {
    c = AnimatedProperty::FindOn<Color>(*go, "", "color", entry);
  }
  // The component is tested first, because the entry may still be null when nothing was found.
  if (!c || !entry->get) {
    Debug::LogError("Tween: " + (target.object ? target.object->name : std::string("a destroyed object")) +
                    " has no colour to tween");
    return nullptr;
  }
  Ref<Component> ref(c);
  // The entry is held as a plain pointer and must stay valid while the tween runs. The component
  // is dereferenced unchecked, so callers must bind the tween to the one returned.
  channel = {[ref, entry] { return entry->get(*ref); }, [ref, entry](Color v) { entry->set(*ref, v); }};
  return c;
}
}  // namespace

Tween Tweens::Colour(TweenTarget target, Color end, float duration) {
  Channel<Color> channel;
  Component* c = ColourOf(target, channel);
  if (!c) return {};
  // Binds to the component actually found, so removing just that component also ends the tween.
  TweenTarget bound(*c);
  return Shaped(&bound, std::move(channel), ToEnd(end), duration);
}
Tween Tweens::Fade(TweenTarget target, float endAlpha, float duration) {
  Channel<Color> colour;
  Component* c = ColourOf(target, colour);
  if (!c) return {};
  TweenTarget bound(*c);
  // The alpha alone: the colour is read again at every write, so a colour tween may run alongside.
  Channel<float> alpha{[colour] { return colour.get().a; },
                       [colour](float a) { colour.set(colour.get().WithAlpha(a)); }};
  // Only the start alpha is remembered; red, green and blue come from the current colour at each
  // write.
  return Shaped(&bound, std::move(alpha), ToEnd(endAlpha), duration);
}

namespace {
Vec2 ShakeOffset(Vec2 point, Vec2 strength) {
  // Scales each axis on its own, so a strength with y = 0 shakes sideways only.
  return Vec2::Scale(point, strength);
}
float ShakeOffset(Vec2 point, float strength) {
  // A single value uses just the horizontal part of the direction. That lies within -1 to 1, so a
  // strength of 10 stays within 10 either way.
  return point.x * strength;
}

template <class V>
Tween Punch(const TweenTarget& target, Channel<V> channel, V punch, float duration, int vibrato,
            float elasticity) {
  if (!Usable(target, "a punch")) return {};
  // Linear keeps the half-waves equally long; the shape already provides the motion that an ease
  // would distort.
  return Shaped(&target, std::move(channel),
                AroundStart<V>([=](float t) { return punch * PunchFactor(t, vibrato, elasticity); }),
                duration, Ease::Linear);
}

template <class V>
Tween Shake(const TweenTarget& target, Channel<V> channel, float duration, V strength, int vibrato,
            float randomness, bool fadeOut) {
  if (!Usable(target, "a shake")) return {};
  // The path is drawn once at creation, so every loop of one shake repeats it, while another shake
  // gets its own.
  auto points = ShakePoints(duration, vibrato, randomness, fadeOut);
  return Shaped(&target, std::move(channel), AroundStart<V>([points, strength](float t) {
    return ShakeOffset(AlongPoints(points, t), strength);
  }),
                duration, Ease::Linear);
}
}  // namespace

Tween Tweens::PunchPosition(TweenTarget target, Vec2 punch, float duration, int vibrato, float elasticity) {
  // PositionOf only captures the reference without using it, so it may be called before Punch has
  // checked the target. The local value is used, so the offset is relative to the parent.
  return Punch(target, PositionOf(target.object, true), punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchRotation(TweenTarget target, float punch, float duration, int vibrato, float elasticity) {
  return Punch(target, RotationOf(target.object, true), punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchScale(TweenTarget target, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, ScaleOf(target.object), punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(TweenTarget target, float duration, Vec2 strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(target, PositionOf(target.object, true), duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(TweenTarget target, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(target, RotationOf(target.object, true), duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(TweenTarget target, float duration, Vec2 strength, int vibrato, float randomness,
                         bool fadeOut) {
  return Shake(target, ScaleOf(target.object), duration, strength, vibrato, randomness, fadeOut);
}

Sequence Tweens::NewSequence() {
  auto core = detail::MakeSequenceCore();
  // Already running while still empty: a sequence that has received nothing by its first step has
  // a duration of 0 and finishes there.
  AnimationSystem::Current().tweens().Add(core);
  return Sequence(std::move(core));
}

int Tweens::KillTarget(const Object& target, bool complete) {
  // Searches only the current animation system's runner.
  return AnimationSystem::Current().tweens().KillTarget(target, complete);
}

size_t Tweens::activeCount() {
  return AnimationSystem::Current().tweens().activeCount();
}

}  // namespace eng

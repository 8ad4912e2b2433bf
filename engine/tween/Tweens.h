#pragma once
// Making tweens. Each call starts a tween at once in the current engine (its first advance comes
// with the next animation step) and returns its handle for further settings.
//
// Transform and property tweens are bound to their target: to the object, and to the component when
// one is given. Getter/setter tweens are bound to nothing until SetTarget: bind them to whatever
// their functions touch. A tween never writes to a destroyed target.
//
// Punch and shake tweens move around the value taken when their delay ends and finish exactly on
// it. Their ease is Linear unless set.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace eng {

// What a transform or property tween writes to: an object, or a component (and its object).
struct TweenTarget {
  TweenTarget(GameObject& o) : object(&o) {}
  TweenTarget(Component& c) : object(&c.gameObject()), component(&c) {}
  Ref<GameObject> object;
  Ref<Component> component;
};

class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);

  // World and local position (z is kept).
  static Tween Move(TweenTarget target, Vec2 end, float duration);
  static Tween LocalMove(TweenTarget target, Vec2 end, float duration);
  // Local scale.
  static Tween Scale(TweenTarget target, Vec2 end, float duration);
  static Tween Scale(TweenTarget target, float end, float duration) {
    return Scale(target, Vec2(end, end), duration);
  }
  // World and local rotation in degrees, the shortest way round.
  static Tween Rotate(TweenTarget target, float endDegrees, float duration);
  static Tween LocalRotate(TweenTarget target, float endDegrees, float duration);
  // The registered "color" property (see AnimatedProperty) of the component, or of the object's first
  // component that has one. Without such a property: logged, and an inert handle.
  static Tween Colour(TweenTarget target, Color end, float duration);
  // Its alpha only.
  static Tween Fade(TweenTarget target, float endAlpha, float duration);

  // Swings `vibrato` times away from the start by `punch`, each swing weaker and the backward ones
  // scaled by `elasticity` (0..1).
  static Tween PunchPosition(TweenTarget target, Vec2 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchRotation(TweenTarget target, float punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(TweenTarget target, Vec2 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  // Jumps `vibrato` times per second to random offsets within `strength`, each direction turned from
  // the opposite of the previous one by up to `randomness` degrees (0..180); with `fadeOut` the
  // offsets shrink to nothing. The offsets are drawn from eng::Random when the call is made.
  static Tween ShakePosition(TweenTarget target, float duration, Vec2 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(TweenTarget target, float duration, float strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(TweenTarget target, float duration, Vec2 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

  static Sequence NewSequence();

  // Kills every tween bound to `target` (sequence items included); with `complete` each first writes
  // its end value and runs on-complete. Returns how many were killed.
  static int KillTarget(const Object& target, bool complete = false);
  static size_t activeCount();
};

}  // namespace eng

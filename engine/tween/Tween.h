#pragma once
// Tween handles. A tween drives a value from where it is when its delay ends to an end value over a
// duration, through an ease. It is bound to the objects it writes to (see Tweens.h): when one of them
// is destroyed the tween dies without writing again. Handles are safe to keep: a finished or killed
// tween's handle is inert, and every call on it does nothing.
//
// Timing: a tween advances in the engine's animation step (or at every fixed step) by its clock's
// delta. Callbacks: on-update after every write, on-complete once when the end is reached (also for
// a zero duration, at the first update). A tween made inside a callback of the step first advances
// in the next one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // odd loops run back from the end value to the start value
};

enum class UpdateType {
  Scaled,    // the frame's scaled delta
  Unscaled,  // the frame's real delta: runs while time is stopped
  Fixed,     // the fixed step, at every fixed step
};

namespace detail {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float delay = 0;
  float duration = 0;
  int loops = 1;  // below 0: without end
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
  UpdateType update = UpdateType::Scaled;
  std::vector<Ref<Object>> bound;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  double position = 0;   // seconds since the tween began, delay included
  bool started = false;  // the delay is over and the start value is taken
  bool done = false;     // completed or killed
  bool paused = false;
  bool nested = false;        // owned by a sequence, which advances it
  bool passComplete = false;  // nested: on-complete ran for the sequence's current pass

  bool bindingsAlive() const;
  bool IsBoundTo(const Object& o) const;
  // Delay plus all loops; infinite for endless loops.
  double span() const;
  // Moves to `p` seconds, writes the value and runs the callbacks. A tween whose binding died
  // becomes done without writing.
  void Goto(double p);
  void Kill(bool complete);
  // Kills this tween (or the parts of it) bound to `o`; returns how many were killed.
  virtual int KillBound(const Object& o, bool complete);
  // Drops the callbacks (and what they hold): called once the tween is out of every step.
  virtual void Release();

  // Returns whether the end is reached.
  virtual bool Render(double p);
  // Brings a started tween back to its start (a sequence rewinding for its next loop).
  virtual void Rewind();

 protected:
  float EasedAt(float t) const;
  // Takes the start value.
  virtual void Begin() {}
  // Writes the value at eased progress `e`.
  virtual void Apply(float /*e*/) {}
};

class SequenceCore;
std::shared_ptr<TweenCore> MakeSequenceCore();

}  // namespace detail

class Tween {
 public:
  Tween() = default;  // inert
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

  // Running or waiting (not finished, not killed).
  bool isActive() const { return _core && !_core->done; }
  bool isPlaying() const { return isActive() && !_core->paused; }
  // Default OutQuad.
  Tween& SetEase(Ease ease);
  // Eases through a curve over 0..1.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // `loops` below 0 loops without end; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(UpdateType type);
  // Binds the tween to `o` as well: it dies with it, and KillTarget(o) kills it.
  Tween& SetTarget(Object* o);
  Tween& OnUpdate(std::function<void()> f);
  Tween& OnComplete(std::function<void()> f);

  // Stops the tween; with `complete` it first writes its end value and runs on-complete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  // The whole length: delay plus loops (infinite for endless loops); 0 when inert.
  float duration() const;
  float elapsed() const;

  // For the engine's tween machinery.
  const std::shared_ptr<detail::TweenCore>& core() const { return _core; }

 protected:
  std::shared_ptr<detail::TweenCore> _core;
};

// A timeline of tweens and callbacks, itself a tween (ease Linear unless set). Items are added
// before it starts; an added tween is then run only by the sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;  // inert
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  // At the end of the sequence so far.
  Sequence& Append(const Tween& t);
  // With the item added last by Append or Insert (at its start).
  Sequence& Join(const Tween& t);
  // At `time` seconds.
  Sequence& Insert(float time, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> f);
  Sequence& InsertCallback(float time, std::function<void()> f);

 private:
  detail::SequenceCore* core() const;
  bool Accepts(const Tween& t) const;
};

}  // namespace eng

ENG_ENUM(eng::LoopType, {"Restart", 0}, {"Yoyo", 1})
ENG_ENUM(eng::UpdateType, {"Scaled", 0}, {"Unscaled", 1}, {"Fixed", 2})

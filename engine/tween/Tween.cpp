/*
 * Turns a time position into written values and callbacks, for single tweens and for sequences.
 * Goto checks the bindings, lets Render map the time to a loop and an eased progress, then runs
 * the callbacks. The base Render hands that progress to Apply, while a sequence turns it into a
 * position on its timeline and seeks its items there. Callbacks may set the done flag midway, so
 * it is tested again before work goes on. The handles' setters change a core only while it is
 * active, and a sequence accepts tweens only before it starts.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace eng {
namespace detail {

namespace {
// Which loop `e` seconds after the delay lies in, and the linear progress inside it (reversed on a
// yoyo's way back). Sets `finished` when the last loop's end is reached.
float LoopProgress(const TweenCore& t, double e, int64_t& loop, bool& finished) {
  // With a duration of 2 and 3 loops, e = 3 gives loop 1 at progress 0.5, and e = 6 gives loop 2
  // at progress 1 with finished set.
  finished = false;
  double t01;
  // A zero duration must be caught before the divisions below; it finishes at once, even when the
  // loops are endless.
  if (t.duration <= 0) {
    finished = true;
    loop = t.loops > 0 ? t.loops - 1 : 0;
    t01 = 1;
  } else if (t.loops >= 0 && e >= static_cast<double>(t.duration) * t.loops) {
    finished = true;
    loop = t.loops - 1;
    t01 = 1;
  } else {
    loop = static_cast<int64_t>(std::floor(e / t.duration));
    t01 = (e - static_cast<double>(loop) * t.duration) / t.duration;
  }
  // Loops count from 0, so a yoyo of 2 loops finishes on loop 1 with progress 0, back at the start
  // value.
  if (t.loopType == LoopType::Yoyo && loop % 2 == 1) t01 = 1 - t01;
  return static_cast<float>(t01);
}
}  // namespace

bool TweenCore::bindingsAlive() const {
  // A tween with no bindings counts as alive and runs until it finishes or is killed.
  for (auto& r : bound)
    if (!r) return false;
  return true;
}

bool TweenCore::IsBoundTo(const Object& o) const {
  for (auto& r : bound)
    if (r.Get() == &o) return true;
  return false;
}

double TweenCore::span() const {
  // An endless tween of zero duration still has a finite span, because LoopProgress finishes it at
  // once. Otherwise a delay of 1, a duration of 2 and 3 loops give 7.
  if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(duration) * std::max(1, loops);
}

float TweenCore::EasedAt(float t) const {
  return curve ? curve->Evaluate(t) : EaseValue(ease, t);
}

bool TweenCore::Render(double p) {
  if (p < delay) {
    // Only a tween that already took its start value can be here with something to undo: its
    // sequence moved back into the delay.
    if (started) Apply(EasedAt(0));
    return false;
  }
  if (!started) {
    // The start value is taken once, at the first render past the delay, so it reflects what
    // earlier tweens have written by then.
    started = true;
    Begin();
  }
  int64_t loop = 0;
  bool finished = false;
  float t = LoopProgress(*this, p - delay, loop, finished);
  Apply(EasedAt(t));
  return finished;
}

void TweenCore::Rewind() {
  passComplete = false;
  // The started flag stays set, so Begin does not run again and the next pass replays from the
  // start value taken first.
  if (started && bindingsAlive()) Apply(EasedAt(0));
}

void TweenCore::Goto(double p) {
  if (done) return;
  if (!bindingsAlive()) {
    done = true;
    return;
  }
  bool reached = Render(p);
  // Writing the value or running on-update may have killed this tween; on-complete must then not
  // run from here.
  if (done) return;
  if (started && onUpdate) onUpdate();
  if (done) return;
  if (!reached) {
    // The position lies before the end again, so the next arrival there counts as a new pass.
    passComplete = false;
    return;
  }
  // A sequence may pass an item again (its next loop, its way back): it completes once per pass.
  if (nested) {
    if (passComplete) return;
    passComplete = true;
  } else {
    done = true;
  }
  if (onComplete) onComplete();
}

int TweenCore::KillBound(const Object& o, bool complete) {
  if (done || !IsBoundTo(o)) return 0;
  Kill(complete);
  return 1;
}

void TweenCore::Kill(bool complete) {
  if (done) return;
  if (complete && bindingsAlive()) {
    double end = std::isinf(span()) ? static_cast<double>(delay) + duration : span();
    Render(end);
    // Set before on-complete runs, so that a Kill from inside the callback returns at once.
    done = true;
    if (onComplete) onComplete();
  }
  done = true;
}

void TweenCore::Release() {
  // A callback that captures a handle to its own tween forms an ownership cycle; clearing it lets
  // the core be freed. Kill leaves the callbacks alone because it may be running inside one of
  // them.
  onUpdate = nullptr;
  onComplete = nullptr;
}

// ---- sequences ---------------------------------------------------------------------------------
class SequenceCore final : public TweenCore {
 public:
  struct Item {
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    double at = 0;
    double span = 0;
  };
  std::vector<Item> items;
  // Start of the tween added last, where Join places the next one.
  double lastStart = 0;
  // Lying below 0 lets the first forward move cross callbacks placed at exactly 0.
  double cursor = -1;  // the timeline position shown; -1 before the start
  int64_t shownLoop = 0;

  SequenceCore() { ease = Ease::Linear; }

  void Add(Item item) {
    lastStart = item.at;
    // The timeline grows to the latest item end and never shrinks: a 1 second item inserted at 0.5
    // leaves a 2 second sequence at 2.
    duration = std::max(duration, static_cast<float>(item.at + item.span));
    items.push_back(std::move(item));
  }

  bool Render(double p) override {
    if (p < delay) {
      if (started) Seek(0);
      return false;
    }
    started = true;
    int64_t loop = 0;
    bool finished = false;
    float t = LoopProgress(*this, p - delay, loop, finished);
    // With a duration of 2, a step from 1.8 to 2.3 first seeks to 2, so the items and callbacks
    // near the end are served, then rewinds and seeks to 0.3.
    if (loop != shownLoop) {
      // Finish the loop shown so far, then start the next from its beginning.
      bool wasBack = loopType == LoopType::Yoyo && shownLoop % 2 == 1;
      Seek(wasBack ? 0 : duration);
      // A callback run by that seek may have killed the sequence, and its items must not be
      // rewound after that.
      if (done) return false;
      if (loopType == LoopType::Restart) {
        // Later items go back first, so the earliest start value is written last. For moves from 0
        // to 10 and from 10 to 20 on one object, this writes 10 and then 0.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
          if (it->tween && !it->tween->done) it->tween->Rewind();
        cursor = -1;
      }
      shownLoop = loop;
    }
    // The sequence's own ease bends the whole timeline, on top of the ease of each item.
    Seek(EasedAt(t) * duration);
    return finished;
  }

  int KillBound(const Object& o, bool complete) override {
    if (done) return 0;
    // A sequence that is itself bound dies whole and counts as one; otherwise only the matching
    // items die and the others play on.
    if (IsBoundTo(o)) {
      Kill(complete);
      return 1;
    }
    int n = 0;
    for (auto& i : items)
      if (i.tween) n += i.tween->KillBound(o, complete);
    return n;
  }

  void Rewind() override {
    passComplete = false;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween && !it->tween->done) it->tween->Rewind();
    cursor = -1;
    shownLoop = 0;
  }

  void Release() override {
    TweenCore::Release();
    for (auto& i : items) {
      i.callback = nullptr;
      if (i.tween) {
        // Marks the items done too, so handles to them still held elsewhere become inert along
        // with the sequence.
        i.tween->done = true;
        i.tween->Release();
      }
    }
  }

 private:
  // Moves the timeline to `to`: items whose time the move touches are brought there (in list order),
  // callbacks passed are called (going back as well).
  void Seek(double to) {
    const double from = cursor;
    const double lo = std::min(from, to), hi = std::max(from, to);
    for (size_t i = 0; i < items.size() && !done; ++i) {
      Item& item = items[i];
      if (!item.tween) {
        // The departure point is excluded and the arrival point included. A callback at 1 runs
        // when a move stops at 1, and does not run again when the next move leaves 1 in either
        // direction.
        bool crossed = to > from ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
        if (crossed && item.callback) {
          auto call = item.callback;  // the callback may kill the sequence and release its items
          call();
        }
        continue;
      }
      // Both ends count as touched, so a move from 1.9 to 2.1 still brings an item spanning 0 to 2
      // to its exact end. An item ending right at the cursor may be visited again, which
      // passComplete allows for.
      if (item.tween->done || hi < item.at || lo > item.at + item.span) continue;
      item.tween->Goto(to - item.at);
      // The runner does not advance nested tweens, so this is what keeps their elapsed time
      // current.
      item.tween->position = to - item.at;
    }
    cursor = to;
  }
};

// Lets other files create a sequence from the bare forward declaration in the header.
std::shared_ptr<TweenCore> MakeSequenceCore() {
  return std::make_shared<SequenceCore>();
}

}  // namespace detail

// ---- handles -----------------------------------------------------------------------------------
Tween& Tween::SetEase(Ease ease) {
  if (isActive()) {
    _core->ease = ease;
    // A curve takes precedence in EasedAt, so it has to go for the new ease to show.
    _core->curve.reset();
  }
  return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
  // The curve is copied, so later changes to the caller's curve do not reach the tween.
  if (isActive()) _core->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // An infinite or NaN delay becomes 0; otherwise the tween might never start.
  if (isActive()) _core->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (isActive()) {
    _core->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    _core->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(UpdateType type) {
  if (isActive()) _core->update = type;
  return *this;
}
Tween& Tween::SetTarget(Object* o) {
  // Adds to the existing bindings and replaces none; the death of any one of them ends the tween.
  if (isActive() && o) _core->bound.emplace_back(o);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
  if (isActive()) _core->onUpdate = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
  if (isActive()) _core->onComplete = std::move(f);
  return *this;
}
void Tween::Kill(bool complete) {
  if (_core) _core->Kill(complete);
}
void Tween::Pause() {
  if (isActive()) _core->paused = true;
}
void Tween::Play() {
  if (isActive()) _core->paused = false;
}
float Tween::duration() const {
  return _core ? static_cast<float>(_core->span()) : 0.0f;
}
float Tween::elapsed() const {
  return _core ? static_cast<float>(_core->position) : 0.0f;
}

// ---- sequence handles --------------------------------------------------------------------------
detail::SequenceCore* Sequence::core() const {
  // The cast relies on the handle having been built around a core from MakeSequenceCore. Null for
  // an inactive sequence turns the building methods into no-ops.
  return isActive() ? static_cast<detail::SequenceCore*>(_core.get()) : nullptr;
}

bool Sequence::Accepts(const Tween& t) const {
  detail::SequenceCore* s = core();
  if (!s) return false;
  // The position is tested as well, because a sequence still waiting in its delay has not set
  // started.
  if (s->started || s->position > 0) {
    Debug::LogError("Tween sequence: items are added before it starts; this one is ignored");
    return false;
  }
  const auto& c = t.core();
  if (!c || c->done || c->nested || c->started || c.get() == s) {
    Debug::LogError("Tween sequence: only a fresh tween that is in no other sequence can be added");
    return false;
  }
  // An infinite span would make the sequence's duration infinite too. This changes the tween
  // itself, before the caller reads its span.
  if (std::isinf(c->span())) {
    Debug::LogError("Tween sequence: a tween that loops without end cannot be part of one; it loops once");
    c->loops = 1;
  }
  return true;
}

Sequence& Sequence::Append(const Tween& t) {
  if (Accepts(t)) {
    // From here the runner skips the tween and drops it from its list at its next run; the
    // sequence's item keeps it alive.
    t.core()->nested = true;
    // The span is fixed now, so a delay or loop count set on the tween afterwards does not change
    // its slot. Appending 2 seconds and then 1 second places the second at 2 and ends at 3.
    core()->Add({t.core(), nullptr, core()->duration, t.core()->span()});
  }
  return *this;
}
Sequence& Sequence::Join(const Tween& t) {
  if (Accepts(t)) {
    t.core()->nested = true;
    core()->Add({t.core(), nullptr, core()->lastStart, t.core()->span()});
  }
  return *this;
}
Sequence& Sequence::Insert(float time, const Tween& t) {
  if (Accepts(t)) {
    t.core()->nested = true;
    core()->Add({t.core(), nullptr, std::max(0.0f, time), t.core()->span()});
  }
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  // Only the end moves, with no item added, so the next Append starts after the gap.
  if (auto* s = core()) s->duration += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> f) {
  // Bypasses Add to leave lastStart alone: a Join after a callback still lines up with the last
  // tween.
  if (auto* s = core()) s->items.push_back({nullptr, std::move(f), s->duration, 0});
  return *this;
}
Sequence& Sequence::InsertCallback(float time, std::function<void()> f) {
  if (auto* s = core()) {
    double at = std::max(0.0f, time);
    // Extends the timeline if needed, so that playback reaches the callback.
    s->duration = std::max(s->duration, static_cast<float>(at));
    s->items.push_back({nullptr, std::move(f), at, 0});
  }
  return *this;
}

}  // namespace eng

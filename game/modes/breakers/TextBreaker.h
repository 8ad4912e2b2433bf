#pragma once
// A word made of letter objects (the children of `_letters`) that pops in letter by letter and out
// again. PlayAnimation shows the object; letter k of n starts after _delayTime / n * k: it grows from
// nothing, turns back from +60 degrees and fades in, each over _animSpeed with an out-back ease, and
// shrinks away (in-back) _stayTime after its start. AnimationDone follows _animSpeed + _delayTime +
// _stayTime seconds after the call (1.9 s with the defaults), also without letters. When it starts
// the object hides (unless a play came first, as a game that starts in the same frame does), or
// plays at once with playOnAwake.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class TextBreaker : public Breaker {
  ENG_TYPE(TextBreaker, Breaker)

  static constexpr float TURN_DEGREES = 60;

  bool playOnAwake = false;
  eng::Ref<eng::GameObject> _letters;
  float _delayTime = 0.5f;
  float _stayTime = 1;
  float _animSpeed = 0.4f;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<TextBreaker>& m);

  void OnStart() override;
  void PlayAnimation();
  float Duration() const { return _animSpeed + _delayTime + _stayTime; }

 private:
  bool _played = false;
};

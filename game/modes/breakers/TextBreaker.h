#pragma once
// A word made of letter sprites (the children of `_letters`) that pops in letter by letter and out
// again. Letter i of N starts after _delayTime / N x i: from scale 0, turned 60 degrees and
// transparent, it scales to 1, turns back and fades in (each _animSpeed, ease OutBack), and scales
// out (ease InBack) _stayTime later. AnimationDone follows _animSpeed + _delayTime + _stayTime after
// PlayAnimation (1.9 s with the defaults), also without letters.
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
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
};

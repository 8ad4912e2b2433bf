#pragma once
// Base of the interlude screens: `Done` tells menus, overlays and notifications that the interlude
// is over. The end of an interlude's animation (a key-frame event) or a delayed call runs
// AnimationDone, which raises it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Breaker : public eng::Component {
  ENG_TYPE(Breaker, eng::Component)

  eng::Event<> Done;

  static void Methods(eng::MethodTable<Breaker>& m) { m.Add("AnimationDone", &Breaker::AnimationDone); }

  void OnStart() override {}
  virtual void AnimationDone() { Done.Invoke(); }
};

#pragma once
// Destroys its object `time` seconds of game time after it starts (a time scale of 0 waits).
// Destroying the object first cancels the call with it.
#include "engine/core/Engine.h"

class DestroyAfterTime : public eng::Component {
  ENG_TYPE(DestroyAfterTime, eng::Component)

  float time = 1;
  void Fields(eng::FieldVisitor& v) { v("time", time); }
  static void Methods(eng::MethodTable<DestroyAfterTime>& m) {
    m.Add("DelayDone", &DestroyAfterTime::DelayDone);
  }

  void OnStart() override { Invoke("DelayDone", time); }
  void DelayDone() { eng::Destroy(&gameObject()); }
};

#pragma once
// The publisher layer's start-up, placed in the game's first scene. When created it starts, in
// this order: the game's event hub with its time-reward window, the publisher analytics (online
// configuration, analytics service, attribution service), the publisher ad manager (launch and
// login counters, first-run time, native ad road, video load about two seconds later), the log
// switch, and the "pre_start" events; then its object is kept across scene loads. The start-up runs
// once per run: a further VindleManager (the first scene loaded again) removes itself unstarted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VindleManager : public eng::Component {
  ENG_TYPE(VindleManager, eng::Component)

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline eng::Ref<VindleManager> s_started;
};

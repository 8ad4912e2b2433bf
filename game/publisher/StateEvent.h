#pragma once
// The impression and clicks of a screen element: on every enable the design event (first, second,
// "impression") and on every allowed click (first, second, "click"), both to the targets 49
// (Analytics + CloudAnalytics + VindleSdk). A button on the same object reports its allowed clicks
// through OnClickAllowed (callable by name from content bindings).
#include <string>

#include "engine/core/Component.h"

// The third part of a screen element's event is the member's name.
enum class EventState { impression = 0, click = 1, success = 2 };
ENG_ENUM(EventState, {"impression", 0}, {"click", 1}, {"success", 2})

class StateEvent : public eng::Component {
  ENG_TYPE(StateEvent, eng::Component)

  std::string first;
  std::string second;

  void Fields(eng::FieldVisitor& v) {
    v("first", first);
    v("second", second);
  }
  static void Methods(eng::MethodTable<StateEvent>& m) {
    m.Add("OnClickAllowed", &StateEvent::OnClickAllowed);
  }

  void OnEnable() override;
  void OnClickAllowed();
  void Send(EventState state);
};

#pragma once
// The impression and clicks of a screen element: on every enable the design event (first, second,
// "impression") and on every allowed click (first, second, "click"), both to the targets 49
// (Analytics + CloudAnalytics + VindleSdk). While enabled it listens to the allowed clicks of a
// UIButton on the same object (found when enabled, else when started); OnClickAllowed stays callable
// by name for clicks that reach it another way (a content binding), so use one road per element.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ButtonBase;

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
  void OnStart() override;
  void OnDisable() override;
  void OnClickAllowed();
  void Send(EventState state);

 private:
  void ListenToButton();
  void ButtonClickAllowed(ButtonBase* button);
  eng::Ref<ButtonBase> _button;
};

#pragma once
// Runs its designer-wired actions on a permitted click. Refuses clicks while fewer than
// `activeTimeBeforeEnableClick` seconds of real time have passed since it was last enabled.
#include "game/ui/buttons/MethodCalls.h"
#include "game/ui/buttons/UIButton.h"

class ButtonMethodCaller : public UIButton {
  ENG_TYPE(ButtonMethodCaller, UIButton)

  MethodCalls onClick;
  float activeTimeBeforeEnableClick = 0;

  void Fields(eng::FieldVisitor& v) {
    v("onClick", onClick);
    v("activeTimeBeforeEnableClick", activeTimeBeforeEnableClick);
  }

  void OnEnable() override { ButtonEnabled(); }
  // Runs whenever the component is enabled: takes the real time as the start of the wait.
  virtual void ButtonEnabled();
  bool CanClick() override;
  void ClickAction() override { onClick.Invoke(); }
  // Real seconds since the button was last enabled.
  float GetPassedTime() const;

 protected:
  float _startTime = 0;
};

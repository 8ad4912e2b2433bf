#pragma once
// The button model. A concrete button says what a permitted click does in ClickAction; sounds,
// looks, gates and cues are add-on components (ButtonComponent) on the button's object or below it,
// each holding a vote that can veto clicks.
//
// Click(): when CanClick() holds, raises OnClickAllowed(button) (the add-ons first, in wake-up
// order) and then runs ClickAction(); otherwise raises OnClickDenied and then runs ClickDenied().
// Activation: every change of the enabled flag (Enable/Disable) and of any add-on's vote raises
// Activate or DeActivate, also when the combined result is unchanged.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ButtonComponent;

class ButtonBase : public eng::Component {
  ENG_TYPE(ButtonBase, eng::Component)

  eng::Event<ButtonBase*> OnClickAllowed;
  eng::Event<> OnClickDenied;
  eng::Event<> OnPressed;
  eng::Event<> OnReleased;
  eng::Event<> DeActivate;
  eng::Event<> Activate;

  void Fields(eng::FieldVisitor& v) { v("_isButtonEnabled", _isButtonEnabled); }

  // Wake-up: collects the add-ons of this object and the active objects below it (depth-first),
  // prepares each, then listens to each one's vote and tells it the initial activation state.
  // Add-ons whose nearest button is another (nested) button belong to that one and are skipped.
  void OnCreate() override;
  void OnDestroy() override;

  // The one entry point of a click (pointer clicks, ForceClick, buttons that forward clicks).
  void Click();
  // A click from code; it passes through CanClick like a tap.
  void ForceClick() { Click(); }
  // Raise OnPressed / OnReleased whatever the enabled flag and the votes say.
  virtual void Pressed() { OnPressed(); }
  virtual void Released() { OnReleased(); }
  virtual void ClickAction() = 0;
  virtual void ClickDenied() {}
  // The base gate: DoesAllowClicks. Overrides add gates and still require it.
  virtual bool CanClick() { return DoesAllowClicks(); }
  virtual void WasActivated() { Activate(); }
  virtual void WasDeactivated() { DeActivate(); }

  // The enabled flag, and (once collected) every add-on's vote.
  bool DoesAllowClicks() const;
  bool IsEnabled() const { return DoesAllowClicks(); }
  void Enable();
  void Disable();
  void EvaluateEnabledDisabled();
  void OnComponentAllowClickChanged() { EvaluateEnabledDisabled(); }

  // The add-ons collected at wake-up (live ones).
  std::vector<ButtonComponent*> Components() const;

 protected:
  bool _isButtonEnabled = true;
  bool _collected = false;
  std::vector<eng::Ref<ButtonComponent>> _components;
};

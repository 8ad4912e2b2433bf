#pragma once
// Base of every button add-on: hears its button's clicks, denials, presses, releases and activation
// changes, and holds a vote (`AllowClick`) that vetoes every click of the button while false.
// The button prepares its add-ons when it wakes up (see ButtonBase).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ButtonBase;

class ButtonComponent : public eng::Component {
  ENG_TYPE(ButtonComponent, eng::Component)

  // Raised when the vote changes.
  eng::Event<> AllowClickChanged;

  // The nearest ButtonBase on this object or its ancestors, cached; nullptr when there is none.
  ButtonBase* GetButtonBase();

  // Subscribes to the button's events (allowed, denied, activate, deactivate, pressed, released).
  // An add-on without a button logs an error naming its object and subscribes nothing.
  virtual void Prepare();
  // Tells the add-on the button's activation state once every add-on has voted.
  virtual void AllComponentsPrepared();
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void ClickAllowed(ButtonBase* /*button*/) {}
  virtual void ClickDenied() {}
  virtual void OnPressed() {}
  virtual void OnReleased() {}
  // Stores the vote and raises AllowClickChanged when it changes.
  virtual void AllowClick(bool value);
  bool AllowClick() const { return _allowClicks; }

  void OnDestroy() override;

 protected:
  eng::Ref<ButtonBase> _buttonBase;
  bool _allowClicks = true;
};

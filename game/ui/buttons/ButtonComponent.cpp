/*
 * Ties an add-on to its nearest button: Prepare subscribes to the button's events,
 * AllComponentsPrepared delivers the first state, and vote changes travel back through
 * AllowClickChanged.
 */
#include "game/ui/buttons/ButtonComponent.h"

#include "engine/core/GameObject.h"
#include "game/ui/buttons/ButtonBase.h"

ButtonBase* ButtonComponent::GetButtonBase() {
  // Only a found button is kept; after a failed search the next call looks again.
  if (!_buttonBase) _buttonBase.Reset(gameObject().GetComponentInParent<ButtonBase>(true));
  return _buttonBase.Get();
}

void ButtonComponent::Prepare() {
  ButtonBase* button = GetButtonBase();
  if (!button) {
    eng::Debug::LogError("The button add-on on " + gameObject().name +
                         " has no ButtonBase on its object or above it; put it below a button");
    return;
  }
  button->OnClickAllowed.Add(this, &ButtonComponent::ClickAllowed);
  button->OnClickDenied.Add(this, &ButtonComponent::ClickDenied);
  button->Activate.Add(this, &ButtonComponent::OnActivate);
  button->DeActivate.Add(this, &ButtonComponent::OnDeactivate);
  button->OnPressed.Add(this, &ButtonComponent::OnPressed);
  button->OnReleased.Add(this, &ButtonComponent::OnReleased);
}

void ButtonComponent::AllComponentsPrepared() {
  ButtonBase* button = GetButtonBase();
  // An add-on without a button is told it is deactivated.
  if (button && button->DoesAllowClicks())
    OnActivate();
  else
    OnDeactivate();
}

void ButtonComponent::AllowClick(bool value) {
  if (value == _allowClicks) return;
  // Stored before the event is raised, because the listening button reads this vote back while it
  // re-evaluates.
  _allowClicks = value;
  AllowClickChanged();
}

void ButtonComponent::OnDestroy() {
  // Uses the cached reference without a new search: if no button was found, nothing was
  // subscribed.
  if (ButtonBase* button = _buttonBase.Get()) {
    button->OnClickAllowed.Remove(this);
    button->OnClickDenied.Remove(this);
    button->Activate.Remove(this);
    button->DeActivate.Remove(this);
    button->OnPressed.Remove(this);
    button->OnReleased.Remove(this);
  }
}

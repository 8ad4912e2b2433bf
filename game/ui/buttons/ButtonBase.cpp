/*
 * Collects add-ons at wake-up, then derives both click permission and activation from the enabled
 * flag and their votes.
 */
#include "game/ui/buttons/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "game/ui/buttons/ButtonComponent.h"

void ButtonBase::OnCreate() {
  _components.clear();
  for (ButtonComponent* addOn : gameObject().GetComponentsInChildren<ButtonComponent>(false))
    if (addOn->GetButtonBase() == this) _components.emplace_back(addOn);
  _collected = true;
  // Prepares all add-ons before any hears the state, so votes cast in Prepare already count in it.
  for (auto& addOn : _components)
    if (addOn) addOn->Prepare();
  for (auto& addOn : _components) {
    if (!addOn) continue;
    // Listening starts before the add-on's last setup call, so a vote changed inside that call
    // re-evaluates the button at once.
    addOn->AllowClickChanged.Add(this, &ButtonBase::OnComponentAllowClickChanged);
    addOn->AllComponentsPrepared();
  }
}

void ButtonBase::OnDestroy() {
  for (auto& addOn : _components)
    if (addOn) addOn->AllowClickChanged.Remove(this, &ButtonBase::OnComponentAllowClickChanged);
}

void ButtonBase::Click() {
  if (CanClick()) {
    OnClickAllowed(this);
    ClickAction();
  } else {
    OnClickDenied();
    ClickDenied();
  }
}

bool ButtonBase::DoesAllowClicks() const {
  if (!_isButtonEnabled) return false;
  // Before collection there are no votes to ask, so the enabled flag alone decides.
  if (!_collected) return true;
  // One refusal is enough: votes of true, false, true deny the click.
  for (auto& addOn : _components)
    if (addOn && !addOn->AllowClick()) return false;
  return true;
}

void ButtonBase::Enable() {
  if (_isButtonEnabled) return;
  _isButtonEnabled = true;
  EvaluateEnabledDisabled();
}

void ButtonBase::Disable() {
  if (!_isButtonEnabled) return;
  _isButtonEnabled = false;
  EvaluateEnabledDisabled();
}

void ButtonBase::EvaluateEnabledDisabled() {
  if (DoesAllowClicks())
    WasActivated();
  else
    WasDeactivated();
}

std::vector<ButtonComponent*> ButtonBase::Components() const {
  std::vector<ButtonComponent*> out;
  for (auto& addOn : _components)
    if (addOn) out.push_back(addOn.Get());
  return out;
}

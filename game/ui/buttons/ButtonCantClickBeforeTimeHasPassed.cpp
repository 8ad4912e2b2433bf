/*
 * Casts the veto ahead of the base subscriptions and schedules its removal under the name
 * registered in Methods.
 */
#include "game/ui/buttons/ButtonCantClickBeforeTimeHasPassed.h"

void ButtonCantClickBeforeTimeHasPassed::Prepare() {
  AllowClick(false);
  ButtonComponent::Prepare();
}

void ButtonCantClickBeforeTimeHasPassed::AllComponentsPrepared() {
  ButtonComponent::AllComponentsPrepared();
  Invoke("TimePassed", _minTimeBeforeClick);
}

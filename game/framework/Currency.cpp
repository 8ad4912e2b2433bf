/*
 * Ties the currency's own refusal event to its pop-up hook, pairing the subscription made on
 * creation with its removal on destruction.
 */
#include "game/framework/Currency.h"

void Currency::OnCreate() {
  OnCannotAfford.Add(this, &Currency::CannotAfford);
}

void Currency::OnDestroy() {
  OnCannotAfford.Remove(this, &Currency::CannotAfford);
}

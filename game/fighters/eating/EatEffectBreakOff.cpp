/*
 * Maps the eaten ratio to one of two states, loose or attached, and leaves the physical change to
 * `_piece`.
 */
#include "game/fighters/eating/EatEffectBreakOff.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void EatEffectBreakOff::OnStart() {
  Eatable::OnStart();
  // The fallback body must be found first, because Remember() is given it.
  if (!_body) _body.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  _piece.Remember(transform(), _body.Get());
}

void EatEffectBreakOff::UpdateToRatio() {
  if (_ratio >= 1)
    BreakOff();
  else
    Attach();
}

void EatEffectBreakOff::BreakOff() {
  _piece.Loosen(transform(), _body.Get(), "EatEffectBreakOff on " + gameObject().name);
}

void EatEffectBreakOff::Attach() {
  _piece.Restore(transform(), _body.Get());
}

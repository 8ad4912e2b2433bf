#pragma once
// A piece of a fighter that breaks off when eaten up (or when a push deals it enough damage): it
// falls away as a loose body at the scene root, on the layer "FloatingInWater"; below a ratio of 1 it
// is attached again exactly where it started (static and not simulated, under its parent).
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/DetachablePart.h"
#include "game/fighters/eating/Eatable.h"

class EatEffectBreakOff : public Eatable {
  ENG_TYPE(EatEffectBreakOff, Eatable)

  eng::Ref<eng::Rigidbody2D> _body;  // the piece's body; empty: the body on this object

  void Fields(eng::FieldVisitor& v) { v("_body", _body); }

  void OnStart() override;
  void UpdateToRatio() override;
  void BreakOff();
  void Attach();
  bool IsAttached() const { return _piece.attached(); }
  eng::Rigidbody2D* body() const { return _body.Get(); }

 private:
  DetachablePart _piece;
};

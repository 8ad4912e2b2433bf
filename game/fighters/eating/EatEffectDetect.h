#pragma once
// The bite trigger of an eatable object: every time a collider of an object carrying an Eater enters
// this object's trigger, the body (when set) is nudged away from the eater with a force of 25 and
// every listed eat effect takes one bite. Broken-off pieces live at the scene root, so destroying the
// detector destroys the objects of all its effects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/eating/Eatable.h"

class EatEffectDetect : public eng::Component {
  ENG_TYPE(EatEffectDetect, eng::Component)

  static constexpr float BITE_PUSH = 25;

  std::vector<eng::Ref<Eatable>> _eatables;  // entries may be empty
  eng::Ref<eng::Rigidbody2D> _body;          // may be empty: bites push nothing

  void Fields(eng::FieldVisitor& v) {
    v("_eatables", _eatables);
    v("_body", _body);
  }

  void OnTriggerEnter(eng::Collider2D& other) override;
  void OnDestroy() override;

  // Bites counted since the detector was created.
  int Bites() const { return _bites; }

 private:
  int _bites = 0;
};

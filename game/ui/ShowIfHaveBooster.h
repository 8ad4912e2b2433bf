#pragma once
// Active exactly while its booster is in use (count above 0): set when it starts and at every
// change of the booster's counted uses, also while hidden, until destroyed.
#include "engine/core/Component.h"
#include "game/economy/boosters/Booster.h"

class ShowIfHaveBooster : public eng::Component {
  ENG_TYPE(ShowIfHaveBooster, eng::Component)

  Booster* _upgrade = nullptr;
  void Fields(eng::FieldVisitor& v) { v("_upgrade", _upgrade); }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateToState();

 private:
  void Changed(CountedObject*) { UpdateToState(); }
  eng::Ref<CountedObject> _subscribed;
};

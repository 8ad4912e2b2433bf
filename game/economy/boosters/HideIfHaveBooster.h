#pragma once
// Active exactly while its booster holds no use: set when it starts and again at every change of
// the counted uses, until destroyed.
#include "engine/core/Component.h"
#include "game/economy/boosters/Booster.h"

class HideIfHaveBooster : public eng::Component {
  ENG_TYPE(HideIfHaveBooster, eng::Component)

  Booster* _upgrade = nullptr;
  void Fields(eng::FieldVisitor& v) { v("_upgrade", _upgrade); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void Refresh(CountedObject* = nullptr);
};

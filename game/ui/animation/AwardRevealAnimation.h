#pragma once
// The reveal of an award: its locked looks are put on when it starts, and the reveal clip's key
// frames take them off (UnlockLockedEffects) and shake the scene camera (Shake).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/LockedEffect.h"

class AwardRevealAnimation : public eng::Component {
  ENG_TYPE(AwardRevealAnimation, eng::Component)

  std::vector<eng::Ref<LockedEffect>> _lockedEffects;
  void Fields(eng::FieldVisitor& v) { v("_lockedEffects", _lockedEffects); }
  static void Methods(eng::MethodTable<AwardRevealAnimation>& m);

  void OnStart() override;
  void LockLockedEffects();
  void UnlockLockedEffects();
  // The scene camera's shake, when there is a camera with a shake plugin.
  void Shake();
};

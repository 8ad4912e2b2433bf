/*
 * Treats the ladder's saved level as the truth and moves the XP to match it, before having the
 * ladder make good its rewards.
 */
#include "game/progression/Migration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/CountedObject.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/XPSystem.h"

void Migration::OnStart() {
  if (!ladder || !xpSystem) {
    eng::Debug::LogError(gameObject().name +
                         ": Migration needs both its ladder and its xpSystem; nothing migrated");
    return;
  }
  const int index = ladder->Index();
  if (index != xpSystem->GetCurrentItemIndex()) {
    eng::Debug::Log("Migrate - align ladder and xpSystem");
    // The difference may have either sign: a threshold of 300 with 120 XP gives 180, a threshold
    // of 100 with 250 XP gives -150.
    if (const XPSystem::XPItem* level = xpSystem->GetItemAt(index))
      xpSystem->GiveXP(CountedObject::SaturatingSubtract(level->neededXP, xpSystem->GetXP()), true);
  }
  ladder->MakeSureRewardsAreGiven();
}

void Migration::Fields(eng::FieldVisitor& v) {
  v("ladder", ladder);
  v("xpSystem", xpSystem);
}

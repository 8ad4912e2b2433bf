/*
 * Finds the unlocking level once at the start, then hides the badge or refreshes its label on each
 * ladder change.
 */
#include "game/progression/upgrades/UnlockUpgradeWithLevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

void UnlockUpgradeWithLevelButton::OnStart() {
  // Set before the base start, so that any OnChanged raised from there compares with the real
  // index. If it stays -1, a ladder index of 0 or more already passes the test and hides the
  // badge.
  _unlockIndex = ladder ? ladder->GetIndexThatUnlocksUpgrade(upgrade) : -1;
  RewardLadderConnection::OnStart();
}

void UnlockUpgradeWithLevelButton::OnChanged() {
  if ((upgrade && upgrade->Available()) || (ladder && ladder->Index() >= _unlockIndex))
    gameObject().SetActive(false);
  SetLabel();
}

void UnlockUpgradeWithLevelButton::SetLabel() {
  const eng::Localization* service = eng::Localization::TryCurrent();
  if (!text || !service || !service->HasTranslation(LEVEL_TERM)) {
    eng::Debug::LogError("!text!=null&& LocalizationManager.GetTranslation(\"General/LevelAmount\")!=null");
    return;
  }
  // The index is zero-based: 2 puts "3" in place of [VALUE].
  text->SetText(Tarnwick::Utils::StringUtils::ReplaceAll(service->GetTranslation(LEVEL_TERM), "[VALUE]",
                                                        std::to_string(_unlockIndex + 1)));
}

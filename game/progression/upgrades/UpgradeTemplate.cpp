/*
 * Keeps an upgrade's step and availability in the preference store and moves the step up or down.
 * Each read goes to the store, so no copy here can go stale. Upgrade and Downgrade check the lock,
 * and the Validated methods store the step before raising Changed and then the specific event, so
 * listeners already read the new step.
 */
#include "game/progression/upgrades/UpgradeTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/framework/utils/TextCulture.h"

namespace {
int Clamp(int step, int total) {
  // With 5 steps, 7 becomes 4 and -1 becomes 0. With no steps the last index would be -1, which
  // the inner max lifts to 0.
  return step > total - 1 ? std::max(total - 1, 0) : std::max(step, 0);
}
}  // namespace

std::string UpgradeTemplate::GetSaveLocation() const {
  // The asset's name is the storage key: renaming it, other than in letter case, loses the saved
  // step, and names that differ only in case share one.
  return TextCulture::ToLower(name);
}

int UpgradeTemplate::CurrStep() {
  return Clamp(eng::Prefs::GetInt(GetSaveLocation(), 0), GetTotalSteps());
}

void UpgradeTemplate::SetCurrStep(int step) {
  eng::Prefs::SetInt(GetSaveLocation(), Clamp(step, GetTotalSteps()));
}

bool UpgradeTemplate::Available() {
  return alwaysAvailable || eng::Prefs::GetInt(GetSaveLocation() + "_available", 0) == 1;
}

void UpgradeTemplate::SetAvailable(bool value) {
  eng::Prefs::SetInt(GetSaveLocation() + "_available", value ? 1 : 0);
}

float UpgradeTemplate::GetProgress() {
  const int total = GetTotalSteps();
  if (total == 0) return 0;
  // A single step would otherwise divide 0 by 0.
  if (total == 1) return 1;
  const float progress = static_cast<float>(CurrStep()) / static_cast<float>(total - 1);
  return std::isnan(progress) ? 0 : progress;
}

void UpgradeTemplate::Upgrade() {
  if (locked || !IsUpgradeable()) return;
  eng::Debug::Log("UpgradeTemplate.Upgrade();");
  ValidatedUpgrade();
}

void UpgradeTemplate::Downgrade() {
  if (locked || !IsUpgradeable()) return;
  eng::Debug::Log("UpgradeTemplate.Downgrade();");
  ValidatedDowngrade();
}

void UpgradeTemplate::ResetUpgrade() {
  SetCurrStep(0);
  Changed.Invoke();
  Reset.Invoke();
}

void UpgradeTemplate::ValidatedUpgrade() {
  const int step = CurrStep();
  // The guard avoids integer overflow; SetCurrStep does the clamping. At the last step the value
  // stays the same, yet both events are still raised.
  SetCurrStep(step == std::numeric_limits<int>::max() ? step : step + 1);
  Changed.Invoke();
  Upgraded.Invoke();
}

void UpgradeTemplate::ValidatedDowngrade() {
  SetCurrStep(CurrStep() - 1);
  Changed.Invoke();
  Downgraded.Invoke();
}

void UpgradeTemplate::Validate() {
  AddRequiredSteps();
  LimitCurrStep();
}

void UpgradeTemplate::AddRequiredSteps() {
  // Each added step must raise the total, or this would not end.
  for (int missing = GetRequiredSteps() - GetTotalSteps(); missing > 0; --missing) {
    const int before = GetTotalSteps();
    ValidatedAddStep();
    if (GetTotalSteps() <= before) break;
  }
}

void UpgradeTemplate::LimitCurrStep() {
  // The stored value: CurrStep is clamped and would never exceed the last step.
  if (eng::Prefs::GetInt(GetSaveLocation(), 0) > GetTotalSteps() - 1) SetCurrStep(GetTotalSteps() - 1);
}

void UpgradeTemplate::RemoveStep() {
  if (GetRequiredSteps() < GetTotalSteps()) ValidatedRemoveStep();
}

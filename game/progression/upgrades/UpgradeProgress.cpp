/*
 * Keeps a bar's width in line with the share of steps bought across the tree. Each Changed event
 * leads to Refresh, which reads both sums anew, so no count is stored here.
 */
#include "game/progression/upgrades/UpgradeProgress.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"

void UpgradeProgress::OnEnable() {
  if (!_upgrades) return;
  for (UpgradeTemplate* upgrade : _upgrades->upgrades)
    if (upgrade) upgrade->Changed.Add(this, &UpgradeProgress::Refresh);
  // Steps may have changed while the component was disabled and not subscribed, so the bar is
  // brought up to date at once.
  Refresh();
}

void UpgradeProgress::OnDisable() {
  if (!_upgrades) return;
  for (UpgradeTemplate* upgrade : _upgrades->upgrades)
    if (upgrade) upgrade->Changed.Remove(this, &UpgradeProgress::Refresh);
}

float UpgradeProgress::BarWidth(long long current, long long total) {
  if (total <= 0) return 0;
  // For example, 3 of 12 steps give 0.25 x 250 = 62.5.
  const double width = static_cast<double>(current) / static_cast<double>(total) * FULL_WIDTH;
  return static_cast<float>(std::clamp(width, 0.0, static_cast<double>(FULL_WIDTH)));
}

void UpgradeProgress::Refresh() {
  eng::Image* bar = _levelProgressBar.Get();
  auto* rect = bar ? bar->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect || !_upgrades) return;
  rect->SetSizeDelta({BarWidth(_upgrades->GetCurrentTotalSteps(), _upgrades->GetTotalAmountOfSteps()), HEIGHT});
}

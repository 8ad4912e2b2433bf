/*
 * Fills the upgrade screen once, at creation: it clones a template row for each entry that can be
 * shown, binds the clone to its upgrade and removes the template.
 */
#include "game/progression/upgrades/UpgradeInstantiator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/upgrades/UpgradeBrumlo.h"
#include "game/progression/upgrades/UpgradeSection.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"

void UpgradeInstantiator::OnCreate() {
  UpgradeSection* section = _section.Get();
  if (!_upgrades || !section) return;
  for (UpgradeTemplate* upgrade : _upgrades->upgrades) {
    // A null entry also yields null here; it is skipped without a log line, as it has no name to
    // print.
    auto* shown = dynamic_cast<UpgradeBrumlo*>(upgrade);
    if (!shown) {
      if (upgrade) eng::Debug::LogWarning("UpgradeInstantiator: " + upgrade->name + " has nothing to show; no row");
      continue;
    }
    if (_debug) eng::Debug::Log("Upgrade active: " + shown->title);
    eng::GameObject* row = eng::Instantiate(section->gameObject(), &gameObject().transform(), false);
    if (auto* copy = row->GetComponent<UpgradeSection>()) copy->SetUpgrade(shown);
    upgradeSections.push_back(upgrade);
    if (!row->activeSelf()) row->SetActive(true);
  }
  // Destroyed only after the loop, because every row is copied from it.
  eng::Destroy(&section->gameObject());
}

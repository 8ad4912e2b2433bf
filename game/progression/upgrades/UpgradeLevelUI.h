#pragma once
// Follows the reward ladder and every upgrade of the tree from its start until it is destroyed. Its
// reactions are empty: it shows nothing of its own.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/rewards/RewardLadderConnection.h"

class UpgradeTreeTemplate;

class UpgradeLevelUI : public RewardLadderConnection {
  ENG_TYPE(UpgradeLevelUI, RewardLadderConnection)

  UpgradeTreeTemplate* _upgrades = nullptr;
  eng::Ref<eng::GameObject> levelProgressContainer;  // not read
  void Fields(eng::FieldVisitor& v) {
    v("_upgrades", _upgrades);
    v("levelProgressContainer", levelProgressContainer);
  }

  void OnStart() override;
  void OnDestroy() override;
  void OnChanged() override {}
  void OnUpgradePurchase() {}
  void SetVisibleButton() {}
};

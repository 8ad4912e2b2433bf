#pragma once
// The level badge of an upgrade row: "level N" where N is the 1-based ladder level that unlocks the
// upgrade. It hides itself once the upgrade is available or the ladder has reached that level (so an
// upgrade that no step unlocks never shows it). The unlock level is fixed when it starts.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/progression/rewards/RewardLadderConnection.h"

class UpgradeTemplate;

class UnlockUpgradeWithLevelButton : public RewardLadderConnection {
  ENG_TYPE(UnlockUpgradeWithLevelButton, RewardLadderConnection)

  static constexpr const char* LEVEL_TERM = "General/LevelAmount";

  UpgradeTemplate* upgrade = nullptr;  // set by its row
  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v) { v("text", text); }

  void OnStart() override;
  void OnEnable() override { SetLabel(); }
  void OnChanged() override;
  int UnlockIndex() const { return _unlockIndex; }

 private:
  void SetLabel();
  int _unlockIndex = -1;
};

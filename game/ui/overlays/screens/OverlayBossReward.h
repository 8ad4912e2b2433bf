#pragma once
// The chest of a world's reward segment (also the tutorial's reward): presents the bundle, then
// claims it once, adds each reward's amount to the coin statistic and closes.
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/screens/RewardScreenSteps.h"

class Currency;
class Rewards;
class Stat;

class OverlayBossReward : public Overlay {
  ENG_TYPE(OverlayBossReward, Overlay)

  Rewards* rewards = nullptr;
  Stat* _coinStat = nullptr;
  // Held for authoring; not read.
  Currency* currency = nullptr;

  void Fields(eng::FieldVisitor& v);

  void Open() override;
  void OnDestroy() override;
  void OnSequenceEnd();
  bool HasClaimed() const { return _claimed; }

  RewardScreenSteps _steps;

 private:
  bool _claimed = false;
};

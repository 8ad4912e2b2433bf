#pragma once
// The ranked prize: shows the first pending prize of the backend inventory with its position text
// and its rank's bundle, and when its steps end grants it once (the bundle claimed, the item marked
// granted) and closes. With no pending prize it shows nothing, grants nothing and closes at once.
#include <optional>

#include "engine/ui/Text.h"
#include "game/progression/prizes/PrizeItem.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/screens/RewardScreenSteps.h"

class RankedRewards;
class Rewards;

class OverlayPrize : public Overlay {
  ENG_TYPE(OverlayPrize, Overlay)

  static constexpr const char* FULLSCREEN_CONTINUE = "ButtonAllowNextFullscreen";

  eng::Ref<eng::Text> _textPosition;
  // The table the bundle comes from; none takes the prize manager's.
  RankedRewards* rankedRewards = nullptr;

  void Fields(eng::FieldVisitor& v);

  void Open() override;
  void OnDestroy() override;
  void OnSequenceEnd();
  bool HasGranted() const { return _granted; }
  const std::optional<PrizeItem>& ShownPrize() const { return _prizeItem; }

  RewardScreenSteps _steps;

 private:
  std::optional<PrizeItem> _prizeItem;
  Rewards* _rewards = nullptr;
  bool _granted = false;
};

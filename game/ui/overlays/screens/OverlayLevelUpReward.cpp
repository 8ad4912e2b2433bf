/*
 * Carries the screen from opening through the claim to the close. Open hooks the sequence end
 * before it starts the routine that adds the steps, OnSequenceEnd claims and asks for dismissal,
 * and Close informs the ladder.
 */
#include "game/ui/overlays/screens/OverlayLevelUpReward.h"

#include <vector>

#include "game/framework/GameBlockingLogic.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/ui/animation/ClipPlayback.h"

void OverlayLevelUpReward::Fields(eng::FieldVisitor& v) {
  _steps.Fields(v);
  v("_rewardLadder", _rewardLadder);
}

void OverlayLevelUpReward::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  _claimed = false;
  _closing = false;
  ClipPlayback::PlayAt(_steps._openAnimation.Get(), 0);
  _steps.Listen(*this, [this] { OnSequenceEnd(); });
  if (GameBlockingLogic* blocking = GameBlockingLogic::script()) blocking->UnBlock();
  std::vector<Reward*> rewards;
  if (_rewardLadder) rewards = _rewardLadder->GetUnclaimedRewards();
  StartRoutine(_steps.AddOneAFrameThenStart(this, rewards));
}

void OverlayLevelUpReward::OnSequenceEnd() {
  if (_claimed) return;
  _claimed = true;
  if (_rewardLadder) _rewardLadder->ClaimRewards();
  DismissWhenDone();
}

void OverlayLevelUpReward::Close() {
  if (_closing) return;
  // Set before the ladder is told, so a Close made from inside that call returns at once.
  _closing = true;
  if (_rewardLadder) _rewardLadder->OnLevelUpComplete();
  OverlayAnimated::Close();
}

void OverlayLevelUpReward::OnDestroy() {
  // The listener captures this, so it has to go before the screen does.
  _steps.StopListening();
  OverlayAnimated::OnDestroy();
}

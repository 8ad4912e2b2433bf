/*
 * Presents a reward bundle and pays it out when the presentation ends. Open plays the opening
 * clip, listens for the end of the steps and starts the routine that is given the rewards; the end
 * claims them and dismisses the screen.
 */
#include "game/ui/overlays/screens/OverlayBossReward.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/economy/Currency.h"
#include "game/modes/Stat.h"
#include "game/progression/rewards/Reward.h"
#include "game/progression/rewards/Rewards.h"
#include "game/publisher/LogTool.h"
#include "game/ui/animation/ClipPlayback.h"

void OverlayBossReward::Fields(eng::FieldVisitor& v) {
  _steps.Fields(v);
  v("rewards", rewards);
  v("_coinStat", _coinStat);
  v("currency", currency);
}

void OverlayBossReward::Open() {
  if (IsOpen()) return;
  Overlay::Open();
  _claimed = false;
  ClipPlayback::PlayAt(_steps._openAnimation.Get(), 0);
  // Listening begins before the routine starts, so even an end that comes at once is heard.
  _steps.Listen(*this, [this] { OnSequenceEnd(); });
  std::vector<Reward*> shown;
  if (rewards) shown = rewards->GetRewards();
  StartRoutine(_steps.AddOneAFrameThenStart(this, shown));
}

void OverlayBossReward::OnSequenceEnd() {
  if (_claimed) return;
  // Set before claiming, so a repeated end neither claims nor dismisses again; Open() clears it
  // for the next showing.
  _claimed = true;
  if (rewards) {
    rewards->ClaimAll(1, 1);
    if (_coinStat)
      for (Reward* reward : rewards->GetRewards())
        if (reward) _coinStat->Add(static_cast<float>(reward->amount));
  }
  DismissWhenDone();
}

void OverlayBossReward::OnDestroy() {
  LogTool::Log(GetType().name + "  onDestroy", __FILE__, "OnDestroy");
  // The listener's lambda holds this screen, so it has to go before the screen does.
  _steps.StopListening();
  Overlay::OnDestroy();
}

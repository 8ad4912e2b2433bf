#pragma once
// The three-hour reward: claimable at once the first time, then once every 10800 seconds on its
// own clock. The screen counts down ("3:0:0"), then shows "READY" and enables its claim button;
// a claim grants the bundle, restarts the clock, presents the rewards and counts down again.
//
// The clock is "time_rewards_three_hours" (a persistent timer). Older records kept the countdown on
// the clock it shared with the coins earned away ("time_rewards_time_left"); such a record is
// carried over on the first read. The clocks are apart so that handing out the coins earned away
// never restarts the countdown; a claim here restarts both.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/overlays/OverlayAnimated.h"

class Reward;
class Rewards;
class Sequence;

class OverlayTimeReward : public OverlayAnimated {
  ENG_TYPE(OverlayTimeReward, OverlayAnimated)

  static constexpr const char* SAVE_PREFIX = "time_rewards_";
  static constexpr int REWARD_SECONDS = 10800;

  eng::Ref<eng::Text> textCounter;
  eng::Ref<ButtonBase> claimButtons;
  Rewards* rewards = nullptr;
  eng::Ref<eng::GameObject> rewardsContainer;
  eng::Ref<eng::GameObject> countdownContainer;
  eng::Ref<eng::GameObject> _textBefore;
  eng::Ref<eng::GameObject> _textAfter;
  eng::Ref<Sequence> sequence;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlayTimeReward>& m);

  static std::string ClockId() { return std::string(SAVE_PREFIX) + "three_hours"; }
  static int RewardsClaimed();
  static void SetRewardsClaimed(int value);
  // 0 before the first claim; else 10800 minus the seconds on the clock (negative when overdue).
  static int TimeBeforeRewardsAvailable();
  static bool IsRewardAvailable() { return TimeBeforeRewardsAvailable() <= 0; }
  // 0 right after a claim, 1 when ready.
  static float TimeLeftRatio();
  // "{h}:{m}:{s}" of max(seconds, 0), without leading zeros (3599 gives 0:59:59).
  static std::string FormatCountdown(int seconds);

  void Open() override;
  void Close() override;
  void OnDestroy() override;

  // Counting down: clears the sequence, shows the countdown, disables the claim button.
  void Begin();
  // Ready: "READY" and the claim button enabled.
  void RewardAvailable();
  // Grants the bundle once per presentation and presents it.
  void Claim();
  // Presents one reward of the bundle without granting it or counting a claim.
  void wasClaimed(Reward* reward);
  void OnSequenceEnd();
  bool WasClaimed() const { return _wasClaimed; }

 private:
  eng::Routine Countdown();
  void Present(const std::vector<Reward*>& shown);
  bool _wasClaimed = false;
};

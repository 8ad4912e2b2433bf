#pragma once
// Clips of play and referrals through the clip service. A friend who installs the game through this
// player's shared clip counts as a referral ("clipshare_referals"); the referral-reward screen pays
// one per showing ("clipshare_referals_rewarded" counts those paid). Without a clip service the
// calls do nothing and the counters stay as they are. The service's notices reach the manager only
// while it lives.
#include <string>

#include "engine/core/Event.h"
#include "game/framework/managers/ManagerInstance.h"

namespace sdk {
struct ClipInstallNotice;
}

class ClipShareManager : public ManagerInstance<ClipShareManager> {
  ENG_TYPE(ClipShareManager, ManagerInstance<ClipShareManager>)

  static constexpr const char* SAVE_PREFIX = "clipshare_";
  static constexpr const char* SHARE_TEXT = "Hey Friend. Check out this great game called Brumlo!";
  static constexpr const char* SHARE_FILE = "ShareVideo.mp4";

  eng::Event<> ReferalSuccess;
  eng::Event<> RecordingStopped;

  void InitManager() override;

  static int Referrals();
  static void SetReferrals(int value);
  static int RewardedReferrals();
  static void SetRewardedReferrals(int value);

  // Referrals not paid yet.
  int GetNumberOfSuccesssfullReferalsNoRewarded() const;
  void ReferralWasRewarded();
  void StartRecording();
  void StopRecording();
  // A non-empty text becomes the sharing text; then the last recording is shared.
  void Share(const std::string& text = std::string());

 private:
  void InstalledFromShare(const sdk::ClipInstallNotice& notice);
  void FriendInstalled(const sdk::ClipInstallNotice& notice);
};

/*
 * Stands between the game and the clip service, which is looked up again at each use. Two stored
 * counters carry the referrals: FriendInstalled raises the first and fires ReferalSuccess,
 * ReferralWasRewarded raises the second, and their difference is what is still to be paid.
 * Recording and sharing are passed on to the service, with RecordingStopped telling listeners when
 * a stop was asked for.
 */
#include "game/online/social/ClipShareManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "sdk/ClipShareService.h"
#include "sdk/Services.h"

namespace {
std::string Key(const char* name) {
  return std::string(ClipShareManager::SAVE_PREFIX) + name;
}
// Stays at the largest int instead of adding, because signed overflow is undefined behaviour.
int Raised(int value) {
  return value < std::numeric_limits<int>::max() ? value + 1 : value;
}
}  // namespace

int ClipShareManager::Referrals() {
  return eng::Prefs::GetInt(Key("referals"), 0);
}
void ClipShareManager::SetReferrals(int value) {
  eng::Prefs::SetInt(Key("referals"), value);
}
int ClipShareManager::RewardedReferrals() {
  return eng::Prefs::GetInt(Key("referals_rewarded"), 0);
}
void ClipShareManager::SetRewardedReferrals(int value) {
  eng::Prefs::SetInt(Key("referals_rewarded"), value);
}

void ClipShareManager::InitManager() {
  ManagerInstance<ClipShareManager>::InitManager();
  sdk::ClipShareService* clips = sdk::Services::ClipShare();
  if (!clips) return;
  clips->ResetIdentity();
  // The handlers capture a Ref, not the bare this pointer, so a notice that comes after the
  // manager's end finds it empty and is dropped.
  eng::Ref<ClipShareManager> self(this);
  clips->SetInstalledFromShareHandler([self](const sdk::ClipInstallNotice& notice) {
    if (self) self->InstalledFromShare(notice);
  });
  clips->SetFriendInstalledHandler([self](const sdk::ClipInstallNotice& notice) {
    if (self) self->FriendInstalled(notice);
  });
  // Started only after both handlers are set, so a notice delivered during start-up has a
  // receiver.
  clips->Start();
  clips->SetShareText(SHARE_TEXT);
}

void ClipShareManager::InstalledFromShare(const sdk::ClipInstallNotice& notice) {
  if (notice.firstInstall) eng::Debug::Log("This device installed the app.");
}

void ClipShareManager::FriendInstalled(const sdk::ClipInstallNotice& notice) {
  // Notices not marked as a first install leave the counter alone and fire no event.
  if (!notice.firstInstall) return;
  eng::Debug::Log("Your friend installed the app. Here's your reward!");
  // Stored before the event fires, so its listeners already read the new count.
  SetReferrals(Raised(Referrals()));
  ReferalSuccess();
}

// With 3 referrals and 1 rewarded the result is 2; more rewarded than referred gives a negative
// number, which callers must allow for.
int ClipShareManager::GetNumberOfSuccesssfullReferalsNoRewarded() const {
  // In 64 bits: damaged counters (one negative, one large) never overflow the difference.
  const long long open = static_cast<long long>(Referrals()) - static_cast<long long>(RewardedReferrals());
  return static_cast<int>(std::clamp<long long>(open, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ClipShareManager::ReferralWasRewarded() {
  SetRewardedReferrals(Raised(RewardedReferrals()));
}

void ClipShareManager::StartRecording() {
  if (sdk::ClipShareService* clips = sdk::Services::ClipShare()) clips->StartRecording();
}

void ClipShareManager::StopRecording() {
  eng::Debug::Log("ClipShareManager.StopRecording");
  if (sdk::ClipShareService* clips = sdk::Services::ClipShare()) clips->StopRecording();
  // Fired even without a clip service, so listeners cannot take it as proof that a clip exists.
  RecordingStopped();
}

void ClipShareManager::Share(const std::string& text) {
  sdk::ClipShareService* clips = sdk::Services::ClipShare();
  if (!clips) return;
  if (!text.empty()) clips->SetShareText(text);
  sdk::ClipShareConfig config;
  config.fileName = SHARE_FILE;
  clips->Share(config);
}

/*
 * Ties the share button to ClipShareManager. It listens for stopped recordings to replay the
 * preview, and a click sets the playback rate, builds the text and passes it to the manager's
 * Share. The subscription is taken in OnStart and given back in OnDestroy.
 */
#include "game/online/social/ButtonShareClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Localization.h"
#include "game/framework/utils/StringUtils.h"
#include "game/online/AbstractLeaderboard.h"
#include "game/online/social/ClipPreview.h"
#include "game/online/social/ClipShareManager.h"
#include "sdk/ClipShareService.h"
#include "sdk/Services.h"

void ButtonShareClip::OnStart() {
  UIButton::OnStart();
  if (ClipShareManager* manager = ClipShareManager::script()) {
    manager->RecordingStopped.Add(this, &ButtonShareClip::OnRecordingStopped);
    _subscribed = true;
  }
  if (ClipPreview* shown = preview.Get()) shown->Play();
}

void ButtonShareClip::OnDestroy() {
  UIButton::OnDestroy();
  // HasInstance is asked before script(), so teardown does not reach for a manager that is already
  // gone.
  if (_subscribed && ClipShareManager::HasInstance())
    if (ClipShareManager* manager = ClipShareManager::script()) manager->RecordingStopped.Remove(this);
}

void ButtonShareClip::OnRecordingStopped() {
  eng::Debug::Log("ButtonShareClip.OnRecordingStopped");
  if (ClipPreview* shown = preview.Get()) shown->Play();
}

int ButtonShareClip::ShareTextIndex(float value) {
  // A value of 0.5 gives floor(1.5) = 1. A value of exactly 1 gives 3, one past the last index,
  // which the min below brings back to 2.
  const float scaled = std::floor(std::clamp(value, 0.0f, 1.0f) * 3.0f);
  return std::min(static_cast<int>(scaled), 2);
}

std::string ButtonShareClip::GetRandomShareText() {
  const char* term = SHARE_TEXTS[static_cast<size_t>(ShareTextIndex(eng::Random::value()))];
  const eng::Localization* texts = eng::Localization::TryCurrent();
  // Without a localization the text is empty, and ClipShareManager::Share keeps the current
  // sharing text when given an empty one.
  return texts ? texts->GetTranslation(term) : std::string();
}

void ButtonShareClip::ClickAction() {
  eng::Debug::Log("ButtonShareClip.ClickAction");
  if (sdk::ClipShareService* clips = sdk::Services::ClipShare()) clips->SetPlaybackFrameRate(PLAYBACK_FRAME_RATE);
  ClipShareManager* manager = ClipShareManager::script();
  if (!manager) return;
  Tarnwick::HighscoreV2::AbstractLeaderboard* board = _leaderboard ? _leaderboard->Native() : nullptr;
  if (!board) {
    manager->Share();
    return;
  }
  manager->Share(Tarnwick::Utils::StringUtils::ReplaceAll(GetRandomShareText(), "[SCORE]",
                                                         board->GetWellFormattedUserScore()));
}

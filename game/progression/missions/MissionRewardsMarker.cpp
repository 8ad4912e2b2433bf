/*
 * Builds one icon per day reward when created and moves a highlight along that row as the streak
 * advances. The order of _markers gives the day index, so marker 0 belongs to day 0. The
 * day-change event is listened to only between enabling and disabling.
 */
#include "game/progression/missions/MissionRewardsMarker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/rewards/Reward.h"
#include "game/progression/rewards/RewardIconRetention.h"

void MissionRewardsMarker::OnCreate() {
  eng::RectTransform* parent = container.Get();
  if (!missionData || !parent) return;
  for (Reward* reward : missionData->GetRewards()) {
    if (!reward) continue;
    eng::GameObject* templ = reward->icon.Get();
    if (!templ) {
      eng::Debug::LogError(reward->name + " is missing icon");
      continue;
    }
    eng::GameObject* made = eng::Instantiate(*templ, &parent->transform(), false);
    auto* icon = made ? made->GetComponent<RewardIcon>() : nullptr;
    if (!icon) continue;
    icon->reward = reward;
    _markers.emplace_back(icon);
    if (auto* day = dynamic_cast<RewardIconRetention*>(icon)) day->TranslateText(static_cast<int>(_markers.size()));
  }
}

void MissionRewardsMarker::OnEnable() {
  if (!missionData) return;
  missionData->NewRetentionDays.Add(this, &MissionRewardsMarker::OnNewRetentionDays);
  // The event is not heard while disabled, so the highlight is placed once here to catch up.
  OnNewRetentionDays();
}

void MissionRewardsMarker::OnDisable() {
  if (missionData) missionData->NewRetentionDays.Remove(this, &MissionRewardsMarker::OnNewRetentionDays);
}

void MissionRewardsMarker::OnNewRetentionDays() {
  eng::RectTransform* light = highlight.Get();
  eng::RectTransform* parent = container.Get();
  RewardIcon* first = _markers.empty() ? nullptr : _markers.front().Get();
  if (!missionData || !light || !parent || !first) return;
  const int last = static_cast<int>(_markers.size()) - 1;
  // The check for a first marker above keeps last at 0 or more, which std::clamp needs for a valid
  // range. With 7 markers, day 9 becomes 6.
  const int day = std::clamp(missionData->GetRetentionDays(), 0, last);
  auto* firstRect = first->GetComponent<eng::RectTransform>();
  const float w = firstRect ? firstRect->rect().width : 0;
  // With markers 100 wide, a container of 700 and a highlight of 100, day 2 gives 200 - 350 + 50 =
  // -100, the middle of the third marker measured from the container's centre.
  const float x = w * static_cast<float>(day) - parent->rect().width * 0.5f + light->rect().width * 0.5f;
  light->SetAnchoredPosition({x, 0});
}

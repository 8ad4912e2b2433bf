#pragma once
// The streak's day rewards as a row of markers, with a highlight on today's. When created, every
// day reward of the mission list gets a copy of its icon under `container` (a reward without an
// icon gets none, logged, and the days count on without it), numbered 1, 2, ... by the markers made;
// a retention-day icon shows that number as its day label. While enabled the highlight follows the
// streak: it moves to the marker of the current day, held to the last marker.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class MissionData;
class RewardIcon;

class MissionRewardsMarker : public eng::Component {
  ENG_TYPE(MissionRewardsMarker, eng::Component)

  MissionData* missionData = nullptr;
  eng::Ref<eng::RectTransform> highlight;
  eng::Ref<eng::RectTransform> container;  // the markers' parent: they sit side by side from its left
  void Fields(eng::FieldVisitor& v) {
    v("missionData", missionData);
    v("highlight", highlight);
    v("container", container);
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The highlight over marker d (the streak's current day, at most the last marker): its position
  // from its anchor (the container's centre) is (w x d - W / 2 + h / 2, 0), with w the first
  // marker's width, W the container's and h the highlight's.
  void OnNewRetentionDays();
  const std::vector<eng::Ref<RewardIcon>>& markers() const { return _markers; }

 private:
  std::vector<eng::Ref<RewardIcon>> _markers;
};

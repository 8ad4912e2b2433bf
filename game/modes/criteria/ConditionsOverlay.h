#pragma once
// The list of the level's criteria shown over the criteria challenge: one line per criterion, made
// from the line template at start (the template itself is then destroyed). It flies in when one of
// its states becomes active, ticking every fulfilled criterion, and flies out when hidden; a tick
// is never taken back.
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/StateControllerConnection.h"

namespace eng {
class Animation;
}
class ConditionUIItem;
class LevelSegmentAssasin;

class ConditionsOverlay : public StateControllerConnection {
  ENG_TYPE(ConditionsOverlay, StateControllerConnection)

  eng::Ref<eng::Animation> animation;
  eng::Ref<eng::Animation> flyAnimation;
  eng::Ref<ConditionUIItem> conditionItemTemplate;
  std::vector<eng::Ref<ConditionUIItem>> items;
  eng::Ref<LevelSegmentAssasin> levelSegment;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void Show() override;
  void Hide() override;

 private:
  void CreateLines();
  void MarkFulfilled();
};

#pragma once
// One level row of the belts ladder: the level's reward icons and number; it plays its passed clip
// once when the ladder's bar reaches it and its active clip when it is the player's level.
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class RewardIcons;
class Rewards;

class OverlayBeltsItem : public eng::Component {
  ENG_TYPE(OverlayBeltsItem, eng::Component)

  eng::Ref<RewardIcons> _rewards;
  eng::Ref<eng::Text> _number;
  eng::Ref<eng::Animation> passedAnimation;
  eng::Ref<eng::Animation> activeAnimation;
  eng::Ref<eng::GameObject> divider;
  eng::Color textStartColor = eng::Color::White();

  void Fields(eng::FieldVisitor& v);

  // Not passed, clips stopped, number in its start colour, icons at full scale.
  void OnEnable() override;
  // The level's bundle (multiplier 1) and number; level 1 hides the divider and the passed mark.
  void SetItem(Rewards* rewards, int number);
  // Once: marks the row passed and plays the passed clip.
  void Cleared();
  void Select();
  bool WasPassed() const { return _wasPassed; }

 private:
  bool _wasPassed = false;
};

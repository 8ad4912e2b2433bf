#pragma once
// A row of reward icons: one instance of each reward's icon template (the one for the row's
// multiplier) under the container, in bundle order. Every SetRewards rebuilds the row whole; the
// icons format their text when they start, on the next frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Rewards;

class RewardIcons : public eng::Component {
  ENG_TYPE(RewardIcons, eng::Component)

  Rewards* rewards = nullptr;                     // optional: shown when the row starts
  eng::Ref<eng::GameObject> _container;           // the icons' parent; this object when empty
  std::vector<eng::Ref<eng::GameObject>> _icons;  // the current icon instances
  int multiplier = 1;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  // nullptr: removes the icons and keeps the bundle and multiplier. Otherwise keeps both and
  // rebuilds the row.
  void SetRewards(Rewards* bundle, int rewardMultiplier);
  // Destroys every current icon (at the end of the frame) and forgets them.
  void DestroyOld();
  // DestroyOld, then one icon per reward that has a template; a reward without one gets none.
  void UpdateIcons();
};

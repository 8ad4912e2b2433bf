#pragma once
// The change of world as a circle of world icons: when the venue's worlds-cleared count changes
// (after the world was counted, before the next one is saved), icon j shows world k + j - 1 of the
// collection (k: the saved world, indices wrapping), and the texts read the finished world and the
// next one, in upper case, with the counts worlds cleared - 1 and worlds cleared ("OLD WORLD",
// "NEW WORLD", "1", "2" without a next world). One frame later `container` shows and the first
// clip plays. AnimationDone raises Done, hides `container` and resumes the PauseControls on its
// object when there is one.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/modes/Breaker.h"
#include "game/ui/UIVectorImage.h"

class VenueProgressData;
class WorldCollection;

class NewWorldBreakerCircleWorlds : public Breaker {
  ENG_TYPE(NewWorldBreakerCircleWorlds, Breaker)

  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::Text> _worldsCountTextOld;
  eng::Ref<eng::Text> _worldsCountTextNew;
  eng::Ref<eng::Text> _worldTextOld;
  eng::Ref<eng::Text> _worldTextNew;
  VenueProgressData* _progressData = nullptr;
  WorldCollection* _worldCollection = nullptr;
  std::vector<eng::Ref<UIVectorImage>> _worldIcons;
  eng::Ref<eng::GameObject> container;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void AnimationDone() override;
  // Icons and texts for the saved world (see above).
  void SetWorlds();

 private:
  void OnWorldsClearedChanged() { StartRoutine(Show()); }
  eng::Routine Show();
  bool _listening = false;
};

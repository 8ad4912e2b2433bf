#pragma once
// The change of world after a boss: hidden until the island rules raise BossCleared, then shown
// with the finished world and the world being entered (names in upper case, counts worlds cleared
// - 1 and worlds cleared), playing its first clip. The rules raise BossCleared before they switch
// worlds, so the texts are filled one frame later, when the new world is in place. Without a
// current world the texts read "OLD WORLD", "NEW WORLD", "1" and "2".
// AnimationDone (a key frame) raises Done, hides the interlude and resumes the PauseControls on its
// object.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/modes/Breaker.h"

class RulesIsland;
class VenueProgressData;
class World;

class NewWorldBreaker : public Breaker {
  ENG_TYPE(NewWorldBreaker, Breaker)

  // The scene's island rules; none finds the scene's rules object when starting.
  // The scene's island rules; none finds the scene's rules object when starting.
  eng::Ref<RulesIsland> _rules;
  eng::Ref<eng::Animation> _animation;
  eng::Ref<eng::Text> _worldsCountTextOld;
  eng::Ref<eng::Text> _worldsCountTextNew;
  eng::Ref<eng::Text> _worldTextOld;
  eng::Ref<eng::Text> _worldTextNew;
  VenueProgressData* _progressData = nullptr;
  std::vector<eng::Ref<eng::GameObject>> itemsToDisbaleWhenAnimationStarts;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void AnimationDone() override;
  // Fills the four texts from the rules (see above).
  void SetTexts();
  // The four texts of a world change from `finished` to `entered` (names in upper case, counts
  // worldsCleared - 1 and worldsCleared); "OLD WORLD", "NEW WORLD", "1" and "2" when either world
  // is missing. Shared by the world-change interludes.
  static void WriteWorldChange(eng::Text* countOld, eng::Text* countNew, eng::Text* nameOld, eng::Text* nameNew,
                               World* finished, World* entered, int worldsCleared);

 private:
  void OnBossCleared();
  eng::Routine ShowNextFrame();
  bool _listening = false;
};

#pragma once
// Shows the hint object (the object of `targetAnimation`) while the detector reports the player
// inactive; hidden from its start and again at the next push. A pop-up screen over the game (the
// run's highscore or game-over screen, a pause screen) hides it while it is open: the hint is about
// the game, not about the screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
}
class InactivityDetection;

class InactivityMarker : public eng::Component {
  ENG_TYPE(InactivityMarker, eng::Component)

  eng::Ref<InactivityDetection> detection;
  eng::Ref<eng::Animation> targetAnimation;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void OnInactive();
  void OnActive();
  // Shown while inactive and no overlay is open.
  void Refresh();
  bool _inactive = false;
};

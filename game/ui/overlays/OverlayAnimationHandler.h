#pragma once
// Counts the running open and close animations of a screen. Each completion lowers its counter and
// then raises OnCloseAnimationsDone when no close animation runs and OnOpenAnimationsDone when no
// open animation runs: both may be raised by one completion.
#include <vector>

#include "engine/core/Event.h"
#include "game/ui/overlays/OverlayAnimation.h"
#include "game/ui/overlays/OverlayComponent.h"

class OverlayAnimationHandler : public OverlayComponent {
  ENG_TYPE(OverlayAnimationHandler, OverlayComponent)

  eng::Event<> OnOpenAnimationsDone;
  eng::Event<> OnCloseAnimationsDone;

  void OnDestroy() override;
  // Lists the animation and follows its start and completion.
  void AddAnimation(OverlayAnimation* animation);
  int GetCurrentOpenAnimations() const { return _currentOpenAnimations; }
  int GetCurrentCloseAnimations() const { return _currentCloseAnimations; }

 private:
  void AnimationStart(OverlayAnimation* animation);
  void AnimationComplete(OverlayAnimation* animation);

  std::vector<eng::Ref<OverlayAnimation>> _animations;
  int _currentOpenAnimations = 0;
  int _currentCloseAnimations = 0;
};

#pragma once
// The menu button of the three-hour reward: opens its screen, shows the clock as a fill (full when
// ready) and raises the button's Activate while the reward is ready, DeActivate otherwise, every
// 0.1 s for as long as it lives.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/ButtonOpenOverlay.h"

class ButtonTimedReward : public ButtonOpenOverlay {
  ENG_TYPE(ButtonTimedReward, ButtonOpenOverlay)

  eng::Ref<eng::Image> fill;
  void Fields(eng::FieldVisitor& v) { v("fill", fill); }

  void OnStart() override;

 private:
  eng::Routine Watch();
};

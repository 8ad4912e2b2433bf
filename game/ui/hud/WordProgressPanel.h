#pragma once
// The vertical world-progress panel of the island run: markers rise from the bottom, the
// background grows with them, and the panel shows itself on every progress and hides again after
// `_hideDelay` seconds (each wait ends in its own hide).
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/ui/hud/WordProgressPanelBase.h"

class UIShowHideAnimation;

class WordProgressPanel : public WordProgressPanelBase {
  ENG_TYPE(WordProgressPanel, WordProgressPanelBase)

  static constexpr float BACKGROUND_WIDTH = 92.0f;
  static constexpr float BACKGROUND_EXTRA = 220.0f;

  // The backdrop behind the markers: any canvas graphic.
  eng::Ref<eng::Graphic> backgroundOpacity;
  float _hideDelay = 3.0f;
  void Fields(eng::FieldVisitor& v) {
    v("backgroundOpacity", backgroundOpacity);
    v("_hideDelay", _hideDelay);
  }

  void OnWorldProgress() override;
  eng::Routine HidePanel(float delay);

 protected:
  eng::Vec3 MarkerPosition(int i, int jitter) const override;
  void LayoutExtras(int levels) override;
  const char* BossClearedLine() const override { return "  OnBossCleared"; }

 private:
  UIShowHideAnimation* Animation();
};

#pragma once
// The horizontal world-progress panel: markers run to the right, always shown.
#include "game/ui/hud/WordProgressPanelBase.h"

class WordProgressPanelHorizontal : public WordProgressPanelBase {
  ENG_TYPE(WordProgressPanelHorizontal, WordProgressPanelBase)

 protected:
  eng::Vec3 MarkerPosition(int i, int jitter) const override {
    return {STEP * static_cast<float>(i) + FIRST, static_cast<float>(jitter), 0};
  }
  void LayoutExtras(int levels) override;
  const char* BossClearedLine() const override { return " OnBossCleared"; }
};

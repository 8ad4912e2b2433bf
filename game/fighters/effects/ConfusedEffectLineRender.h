#pragma once
// The confusion pulse on the line renderer of its own object (both ends, the start colour's alpha).
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/fighters/effects/ConfusedEffectPulse.h"

class ConfusedEffectLineRender : public ConfusedEffectPulse {
  ENG_TYPE(ConfusedEffectLineRender, ConfusedEffectPulse)

  void OnStart() override;

 protected:
  void ShowColor(eng::Color rgb) override;

 private:
  eng::Ref<eng::LineRenderer> _render;
};

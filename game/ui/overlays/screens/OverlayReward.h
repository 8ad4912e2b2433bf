#pragma once
// A reveal screen: opening plays the first clip of its reveal animation and its backdrop's "Open".
#include "engine/anim/Animation.h"
#include "game/ui/overlays/Overlay.h"

class OverlayRewardBackground;

class OverlayReward : public Overlay {
  ENG_TYPE(OverlayReward, Overlay)

  eng::Ref<OverlayRewardBackground> _background;
  eng::Ref<eng::Animation> _revealAnimation;

  void Fields(eng::FieldVisitor& v);

  void Open() override;
};

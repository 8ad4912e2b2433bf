#pragma once
// Shows where the player will reappear when resurrected, in the skin's colour.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/body/IHaveSkin.h"

class MoveToMarker : public eng::Component, public IHaveSkin {
  ENG_TYPE(MoveToMarker, eng::Component)

  std::vector<eng::Ref<eng::SpriteRenderer>> _renderers;
  eng::Color _showColor = eng::Color::White();
  eng::Ref<eng::Animation> _animation;
  void Fields(eng::FieldVisitor& v) {
    v("_renderers", _renderers);
    v("_showColor", _showColor);
    v("_animation", _animation);
  }

  void GiveSkin(BrumloSkin* skin) override;
  // Places the marker at pos and plays its animation's default clip; time is not used.
  void Mark(eng::Vec2 pos, float time);
};

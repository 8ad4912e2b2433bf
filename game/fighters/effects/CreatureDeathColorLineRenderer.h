#pragma once
// A line that turns the death colour, at both ends, when its creature dies, and on resurrection gets
// at both ends the start colour it had when it started.
#include "engine/render/LineRenderer.h"
#include "game/fighters/effects/CreatureDeathEffect.h"

class CreatureDeathColorLineRenderer : public CreatureDeathEffect {
  ENG_TYPE(CreatureDeathColorLineRenderer, CreatureDeathEffect)

  eng::Ref<eng::LineRenderer> renderer;  // empty: the line on this object
  eng::Color _deathColor{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};

  void Fields(eng::FieldVisitor& v) {
    v("renderer", renderer);
    v("_deathColor", _deathColor);
  }

  void OnStart() override;
  void OnDead(Creature* dead, eng::Vec2 pos) override;
  void Revive() override;

 private:
  eng::Color _defaultColor = eng::Color::White();
};

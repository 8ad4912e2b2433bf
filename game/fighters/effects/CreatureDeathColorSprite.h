#pragma once
// A sprite that turns the death colour when its creature dies and gets the colour it had at start
// back on resurrection.
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/effects/CreatureDeathEffect.h"

class CreatureDeathColorSprite : public CreatureDeathEffect {
  ENG_TYPE(CreatureDeathColorSprite, CreatureDeathEffect)

  eng::Ref<eng::SpriteRenderer> renderer;  // empty: the sprite on this object
  eng::Color _deathColor{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};

  void Fields(eng::FieldVisitor& v) {
    v("renderer", renderer);
    v("_deathColor", _deathColor);
  }

  void OnStart() override;
  void OnDead(Creature* dead, eng::Vec2 pos) override;
  void Revive() override;
  void GiveDeadColor();

 private:
  eng::Color _defaultColor = eng::Color::White();
};

#pragma once
// The in-run life readout: "<life> HP" (rounded, halves to the even neighbour) and a bar filled by
// life / full life, redrawn when it starts and on every life change of the followed fighter. The
// fighter is `_pushForce` when authored, else the scene player controller's current player. A
// fighter that has died (fallen out, whatever life it had left) reads 0 until it is resurrected.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"

class Creature;
class PushForce;

class PlayerHealth : public eng::Component, public ICustomLocalization {
  ENG_TYPE(PlayerHealth, eng::Component)

  // "[VALUE] HP" in English: the life shown, in the current language.
  static constexpr const char* LIFE_TERM = "HUD/LifeAmount";

  eng::Ref<eng::Text> _textAttack;
  eng::Ref<eng::Image> _barStrength;
  eng::Ref<PushForce> _pushForce;

  void Fields(eng::FieldVisitor& v) {
    v("_textAttack", _textAttack);
    v("_barStrength", _barStrength);
    v("_pushForce", _pushForce);
  }

  void OnCreate() override;
  // Takes a player that did not exist at creation, then redraws.
  void OnStart() override;
  void OnDestroy() override;
  void UpdateLife();
  // "<life> HP" in the current language (the English form without a translation).
  static std::string LifeText(long long life);
  // The language changed: the life text again, in the new language.
  void Translate() override { UpdateLife(); }

 private:
  void Follow();
  void OnFighterDead(Creature*, eng::Vec2) { UpdateLife(); }
  eng::Ref<PushForce> _followed;
  eng::Ref<Creature> _creature;
};

#pragma once
// The attack level of the upgrade panel: the fighter's attack upgrade step + 1, written once when it
// starts.
#include "engine/ui/Text.h"
#include "game/progression/upgrades/CharacterUpgrades.h"

class PlayerAttackPanel : public eng::Component {
  ENG_TYPE(PlayerAttackPanel, eng::Component)

  eng::Ref<eng::Text> _textAttack;
  CharacterUpgrades* _upgrades = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_textAttack", _textAttack);
    v("_upgrades", _upgrades);
  }

  void OnStart() override;
};

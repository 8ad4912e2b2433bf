#pragma once
// The menu's attack readout: the attack upgrade's value, redrawn when it starts and on every change.
#include "engine/ui/Text.h"
#include "game/progression/upgrades/UpgradeIntEndless.h"

class PlayerAttackMainMenu : public eng::Component {
  ENG_TYPE(PlayerAttackMainMenu, eng::Component)

  eng::Ref<eng::Text> _textAttack;
  UpgradeIntEndless* _upgrade = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_textAttack", _textAttack);
    v("_upgrade", _upgrade);
  }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateText();
};

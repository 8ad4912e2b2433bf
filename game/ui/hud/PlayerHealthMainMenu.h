#pragma once
// The menu's life readout: the life a fighter starts a run with as "<life> HP" (in the current
// language; the step number for an upgrade that is not counted in life points) and a full bar,
// redrawn when it starts, on every change of the upgrade and on a language change.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ICustomLocalization.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

class PlayerHealthMainMenu : public eng::Component, public ICustomLocalization {
  ENG_TYPE(PlayerHealthMainMenu, eng::Component)

  eng::Ref<eng::Text> _textAttack;
  eng::Ref<eng::Image> _barStrength;
  UpgradeTemplate* _upgrade = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_textAttack", _textAttack);
    v("_barStrength", _barStrength);
    v("_upgrade", _upgrade);
  }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateText();
  static long long ShownLife(UpgradeTemplate& upgrade);
  void Translate() override { UpdateText(); }
};

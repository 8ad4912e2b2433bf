#pragma once
// A claim button over a statistic (the coins of a run): shows "+ " and the statistic's amount and
// runs its configured actions when tapped, once: a double tap does not run them twice.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/online/ads/AuthoredCallList.h"
#include "game/ui/buttons/UIButton.h"

class Stat;

class ClaimLevelCoins : public UIButton {
  ENG_TYPE(ClaimLevelCoins, UIButton)

  AuthoredCallList onClick;
  Stat* stat = nullptr;
  eng::Ref<eng::Text> _text;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  bool CanClick() override { return UIButton::CanClick() && !_clicked; }
  void ClickAction() override;

 private:
  bool _clicked = false;
};

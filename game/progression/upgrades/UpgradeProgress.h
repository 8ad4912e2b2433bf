#pragma once
// The bar of bought steps over the whole tree: while enabled it follows every upgrade's Changed and
// sizes its rectangle to (current / total steps x 250, 20). The counts are 64-bit (two endless
// upgrades exceed a 32-bit total) and the width is held to 0..250.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UpgradeTreeTemplate;

class UpgradeProgress : public eng::Component {
  ENG_TYPE(UpgradeProgress, eng::Component)

  static constexpr float FULL_WIDTH = 250;
  static constexpr float HEIGHT = 20;

  UpgradeTreeTemplate* _upgrades = nullptr;
  eng::Ref<eng::Image> _levelProgressBar;
  void Fields(eng::FieldVisitor& v) {
    v("_upgrades", _upgrades);
    v("_levelProgressBar", _levelProgressBar);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  // current / total x 250 in double, held to 0..250 (0 without steps).
  static float BarWidth(long long current, long long total);
};

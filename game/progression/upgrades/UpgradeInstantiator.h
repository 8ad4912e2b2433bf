#pragma once
// Builds the upgrade screen's rows when created: one copy of the template row per upgrade of the
// tree, in list order, under this object; then the template row is destroyed. Rows show the game's
// upgrades (endless and finite): an entry without a name, icon and product gets no row (logged).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UpgradeSection;
class UpgradeTemplate;
class UpgradeTreeTemplate;

class UpgradeInstantiator : public eng::Component {
  ENG_TYPE(UpgradeInstantiator, eng::Component)

  UpgradeTreeTemplate* _upgrades = nullptr;
  eng::Ref<UpgradeSection> _section;  // the template row, placed under this object
  bool _debug = false;
  std::vector<UpgradeTemplate*> upgradeSections;  // the upgrades that got a row
  void Fields(eng::FieldVisitor& v) {
    v("_upgrades", _upgrades);
    v("_section", _section);
    v("_debug", _debug);
  }

  void OnCreate() override;
};

#pragma once
// Shows `target` exactly while some available upgrade of the tree can be afforded, re-evaluated on
// every change of the currency of each priced upgrade while the component is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"

class CountedObject;

class ShowIfCanAffordUpgrade : public eng::Component {
  ENG_TYPE(ShowIfCanAffordUpgrade, eng::Component)

  UpgradeTreeTemplate* upgrades = nullptr;
  eng::Ref<eng::GameObject> target;

  void Fields(eng::FieldVisitor& v) {
    v("upgrades", upgrades);
    v("target", target);
  }

  // Subscribes to each priced upgrade's currency (one subscription per upgrade), then refreshes.
  void OnEnable() override;
  void OnDisable() override;
  void ShowOrHide();

 private:
  void CurrencyChanged(CountedObject*) { ShowOrHide(); }
  std::vector<uint64_t> _tokens;
  std::vector<eng::Ref<CountedObject>> _sources;
};

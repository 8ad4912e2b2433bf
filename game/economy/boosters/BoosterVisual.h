#pragma once
// Shown while its booster holds uses. Follows the counted uses and the spent uses from its start
// hook to its destruction hook; the subscriptions stay while the object is inactive, so a later
// change shows it again.
#include "engine/core/Component.h"
#include "game/economy/boosters/Booster.h"

class BoosterVisual : public eng::Component {
  ENG_TYPE(BoosterVisual, eng::Component)

  Booster* upgrade = nullptr;
  void Fields(eng::FieldVisitor& v) { v("upgrade", upgrade); }

  void OnStart() override;
  void OnDestroy() override;
  // Empty here; runs once per spent use.
  virtual void OnUpgradeUsed() {}
  // Activates this component's object.
  virtual void Show();
  // Deactivates it.
  virtual void Hide();
  // Uses of 0 or fewer hide, otherwise show.
  void ShowOrHide();

 private:
  void HandleChange(CountedObject*) { ShowOrHide(); }
  void HandleUsed() { OnUpgradeUsed(); }
};

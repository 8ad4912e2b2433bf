#pragma once
// A collectable look of the fighter. Its flags live in the local preference store as integers under
// the skin id: id (collected), id + "_new" (collected, not yet acknowledged), id + "_shown" (the
// new-character screen has shown it). An always-available skin counts as collected, never new and
// shown, and ignores writes of its flags.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/framework/IHaveUniqueId.h"
#include "game/progression/skins/ICollectable.h"

class Skin : public eng::Asset, public IHaveUniqueId, public ICollectable {
  ENG_TYPE(Skin, eng::Asset)

  std::string _id;
  bool alwaysAvailable = false;
  // Raised when the skin becomes collected.
  eng::Event<> OnCollected;
  // Raised on every write of the new flag, also when unchanged.
  eng::Event<> IsNewChange;
  void Fields(eng::FieldVisitor& v) {
    v("_id", _id);
    v("alwaysAvailable", alwaysAvailable);
  }

  std::string GetId() override { return _id; }
  // Does nothing and answers false when always available or already collected; otherwise sets the
  // new flag (raising IsNewChange), stores collected, raises OnCollected and answers true.
  bool Collect() override;
  bool IsCollected() override;

  bool IsNew();
  void SetIsNew(bool value);
  bool WasShown();
  void SetWasShown(bool value);
};

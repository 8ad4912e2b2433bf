#pragma once
// Every skin and the active one, whose id is stored under "active_skin". A stored id that names no
// skin (or nothing stored) falls back to the first skin.
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Event.h"
#include "game/progression/skins/InGameCollection.h"
#include "game/progression/skins/Skin.h"

class SkinCollection : public InGameCollection, public eng::ContentValidated {
  ENG_TYPE(SkinCollection, InGameCollection)

  static constexpr const char* ACTIVE_SKIN_KEY = "active_skin";

  // Raised on every write of the active skin, also of the same skin.
  eng::Event<> Change;
  std::vector<Skin*> _skins;
  Skin* _testSkin = nullptr;  // authoring only
  void Fields(eng::FieldVisitor& v) {
    v("_skins", _skins);
    v("_testSkin", _testSkin);
  }

  // At least one skin, every entry set, ids unique and not empty (an id is the skin's storage key).
  void ValidateContent(eng::ContentIssues& issues) override;

  std::string GetName() override { return "Skins"; }
  int GetCollectionSize() override { return static_cast<int>(_skins.size()); }
  int GetCollectedAmount() override;

  const std::vector<Skin*>& GetAllSkins() const { return _skins; }
  Skin* GetSkinById(const std::string& id) const;
  // The stored skin, else the first; nullptr only for an empty collection.
  Skin* ActiveSkin() const;
  void SetActiveSkin(Skin* skin);

  Skin* GetNewPart() const;
  bool HasNewPart() const { return GetNewPart() != nullptr; }
  Skin* GetNewPartNotShown() const;
  bool HasNewPartNotShown() const { return GetNewPartNotShown() != nullptr; }
};

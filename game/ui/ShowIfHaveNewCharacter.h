#pragma once
// Shows `target` exactly while the skin collection holds a new skin not yet seen, re-evaluated on
// every collection and new-flag change of its skins while the component is enabled.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/progression/skins/SkinCollection.h"

class ShowIfHaveNewCharacter : public eng::Component {
  ENG_TYPE(ShowIfHaveNewCharacter, eng::Component)

  SkinCollection* skins = nullptr;
  eng::Ref<eng::GameObject> target;

  void Fields(eng::FieldVisitor& v) {
    v("skins", skins);
    v("target", target);
  }

  void OnEnable() override;
  void OnDisable() override;
  void ShowOrHide();

 private:
  std::vector<eng::Ref<Skin>> _subscribed;
};

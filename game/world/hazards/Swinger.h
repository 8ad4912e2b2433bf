#pragma once
// A swinging hazard: whatever body its trigger touches is thrown away from the pivot `_handle` with
// a force of THROW_FORCE; its own hits go through the push force on its object, whose strength it
// sets when created from the enemy level (level x 0.5 + 1). Its first collider never touches the
// other colliders of its object and its parents (the chain it hangs on).
#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/CountedObject.h"

class Swinger : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(Swinger, eng::Component)

  static constexpr float THROW_FORCE = 2000;

  eng::Ref<eng::GameObject> _handle;
  CountedObject* _level = nullptr;  // required

  void Fields(eng::FieldVisitor& v) {
    v("_handle", _handle);
    v("_level", _level);
  }
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnCreate() override;
  void OnTriggerEnter(eng::Collider2D& other) override;
};

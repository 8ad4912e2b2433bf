#pragma once
// The boss cannon's projectile. It hits with the push force on its own object, whose strength it
// sets when created from the enemy level: level x 0.5 + 1. Announces its destruction.
#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/economy/CountedObject.h"

class Bullet : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(Bullet, eng::Component)

  // Raised from the destruction hook, once.
  eng::Event<Bullet*> WasDestroyed;
  eng::Ref<eng::Rigidbody2D> body;
  CountedObject* _level = nullptr;  // required

  void Fields(eng::FieldVisitor& v) {
    v("body", body);
    v("_level", _level);
  }
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnCreate() override;
  void OnDestroy() override;

  // level x 0.5 + 1; 1 (logged) without a level counter.
  static float StrengthFromLevel(CountedObject* level, const eng::Component& owner);
};

#pragma once
// Keeps a collider spanning the line of an end-point placeholder: every frame it sizes the collider,
// stands at the line's centre and turns to the line's angle. `placeholder` defaults to the
// end-point placeholder on its own object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EndPointPlaceholder;

class DrawPlaceholderCollider : public eng::Component {
  ENG_TYPE_NS(DrawPlaceholderCollider, eng::Component, "Tarnwick.Placeholder")

  eng::Ref<EndPointPlaceholder> placeholder;
  float height = 1;
  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnUpdate() override { UpdateCollider(); }
  virtual void UpdateCollider();
  virtual void SetSize() = 0;
};

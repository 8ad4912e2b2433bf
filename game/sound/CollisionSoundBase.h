#pragma once
// Base of the sounds that trigger contacts drive: TriggerEnter when a trigger contact begins,
// TriggerExit when one ends, each given the other collider. Both do nothing here.
#include "engine/core/Component.h"

class CollisionSoundBase : public eng::Component {
  ENG_TYPE(CollisionSoundBase, eng::Component)

  virtual void TriggerEnter(eng::Collider2D& /*other*/) {}
  virtual void TriggerExit(eng::Collider2D& /*other*/) {}

  void OnTriggerEnter(eng::Collider2D& other) final { TriggerEnter(other); }
  void OnTriggerExit(eng::Collider2D& other) final { TriggerExit(other); }
};

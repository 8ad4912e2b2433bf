#pragma once
// A one-shot contact marker: the first 2D collision of its object raises OnDied with the point of
// the collision's first contact, then the object is destroyed. Later contacts of the same frame
// raise nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class DeathDetection : public eng::Component {
  ENG_TYPE(DeathDetection, eng::Component)

  eng::Event<eng::Vec2> OnDied;

  void OnCollisionEnter(const eng::Collision2D& collision) override;

 private:
  bool _fired = false;
};

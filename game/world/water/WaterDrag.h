#pragma once
// Holds back what floats in the Abyss on its own object: a body taken in gets the water's `drag`, so
// a fighter knocked off the ring comes to rest a short way out instead of gliding on out of sight.
// The body gets its own drag back when it leaves (a fighter brought back to life).
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Abyss;
class AbyssItem;
namespace eng {
class Rigidbody2D;
}

class WaterDrag : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(WaterDrag, eng::Component)

  float drag = 15;

  void Fields(eng::FieldVisitor& v) { v("drag", drag); }
  // A negative drag would speed up what floats.
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void OnDestroy() override;

 private:
  struct Held {
    eng::Ref<AbyssItem> item;
    float drag;
  };
  void OnEnter(AbyssItem* item);
  void OnLeave(AbyssItem* item);

  eng::Ref<Abyss> _abyss;
  std::vector<Held> _held;
};

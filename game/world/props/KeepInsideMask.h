#pragma once
// Pushes its body back toward the arena's centre while its object is outside the arena's circle:
// every frame, horizontally only, (centre x - own x) x 2 clamped to [-300, 300], as a force. The
// scene must hold a MaskContainer; without one it logs once and does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class KeepInsideMask : public eng::Component {
  ENG_TYPE(KeepInsideMask, eng::Component)

  static constexpr float MAX_FORCE = 300;

  // Taken from its own object when empty at start.
  eng::Ref<eng::Rigidbody2D> thisRigidbody;

  void Fields(eng::FieldVisitor& v) { v("thisRigidbody", thisRigidbody); }

  void OnStart() override;
  void OnUpdate() override;

  eng::Vec2 GetForce() const;

 private:
  bool _reportedNoMask = false;
};

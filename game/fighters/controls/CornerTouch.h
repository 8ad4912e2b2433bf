#pragma once
// A scheme that claims one finger by screen region: a finger touching down inside `type`'s region
// becomes the claimed one (a newer finger in the region takes over), and only its up is followed.
// Subscribes to the multitouch resolver when it starts, unsubscribes when destroyed (skipped once
// the manager is gone). Fingers keep coming while the game is paused.
#include "game/fighters/controls/Controls.h"

class FingerData;
class MultitouchResolver;

class CornerTouch : public Controls {
  ENG_TYPE(CornerTouch, Controls)

  // Flag values, one used at a time. Regions test the finger's viewport position strictly, so the
  // middle lines belong to no half or quarter.
  enum class Type {
    Everything = 1,
    UpperLeft = 2,
    UpperRight = 4,
    LowerLeft = 8,
    LowerRight = 16,
    Left = 32,
    Right = 64,
  };

  Type type = Type::Everything;
  // The claimed finger's id, -1 when none.
  int fingerId = -1;

  void Fields(eng::FieldVisitor& v) { v("type", type); }

  void OnStart() override;
  void OnDestroy() override;

  // Whether a viewport point lies in the region of `regionType`.
  static bool IsInArea(Type regionType, eng::Vec2 viewport);

  // For the claimed finger only: frees the claim, then FingerUpInArea.
  virtual void OnFingerUp(FingerData& finger);
  // Raise Down / Up. finger is null when a stand-in (a test key) acts as the finger.
  virtual void FingerDownInArea(FingerData* finger);
  virtual void FingerUpInArea(FingerData* finger);

 protected:
  // The resolver of the multitouch manager, or nullptr (no manager, or a mode without one).
  static MultitouchResolver* Resolver();

 private:
  void OnFingerDown(FingerData& finger);
};

ENG_ENUM(CornerTouch::Type, {"Everything", 1}, {"UpperLeft", 2}, {"UpperRight", 4}, {"LowerLeft", 8},
         {"LowerRight", 16}, {"Left", 32}, {"Right", 64})

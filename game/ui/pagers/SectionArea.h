#pragma once
// A section pager: the children of `_content` are sections side by side, and a horizontal drag
// anywhere on the screen steps one section per release. It polls the pointer itself (the left
// mouse button or the first finger) in the main camera's world units: while the pointer is down the
// content follows the drag (once the drag has gone 0.3 units up or down before 0.3 sideways, it is
// a vertical drag and the sections stay), and a release that went further sideways than
// _treshold.x moves the section in front one step, held to the first and last section; the
// content eases there at the physics step. Every change of the front section activates the
// DeActivateableUIElement parts of the front section and deactivates the others'.
//
// The drag is measured in the main camera's world units whatever the content is (the dead zone and
// _treshold are in those units); the content follows it in its own parent's units. Sections of a
// screen-space canvas lie in screen pixels, so there the drag is first turned into the pixels it
// spans on the screen: the content stays under the finger on a UI page too.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class SectionArea : public eng::Component {
  ENG_TYPE(SectionArea, eng::Component)

  static constexpr float DIRECTION_DEADZONE = 0.3f;
  static constexpr float EASE_SPEED = 10;
  enum Direction { UNDECIDED = -1, VERTICAL = 0, HORIZONTAL = 1 };

  eng::Vec2 _treshold{1, 0};
  eng::Ref<eng::GameObject> _content;  // its children are the sections

  void Fields(eng::FieldVisitor& v) {
    v("_treshold", _treshold);
    v("_content", _content);
  }

  void OnCreate() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

  // The child of the content nearest to the pager (the first one on a tie); -1 when none.
  int GetCurrCenterIndex() const;
  // `pointer` is in world units.
  void OnDown(eng::Vec2 pointer);
  void OnUp();
  void OnDrag(eng::Vec2 pointer);
  void Snap();
  void Reposition(float stepTime);
  void DeActivation();
  static void DeActivateAndActivateInChildren(eng::Transform& item, bool activate);

  int frontIndex() const { return _oldSnapIndex; }
  bool isDown() const { return _isDown; }
  int dragDirection() const { return _dragDirection; }
  eng::Vec2 offset() const { return _offsetPos; }
  eng::Vec2 target() const { return _targetPos; }

 private:
  eng::Transform* content() const { return _content ? &_content->transform() : nullptr; }
  // A drag of `worldDelta` from _startDragPos, in the units of the content's parent.
  eng::Vec2 ToContentUnits(eng::Vec2 worldDelta) const;
  bool _isDown = false;
  eng::Vec2 _offsetPos{}, _contentPosition{}, _startDragPos{}, _targetPos{}, _easePos{}, _oldUpdatePos{};
  int _oldSnapIndex = -1;
  int _dragDirection = UNDECIDED;
};

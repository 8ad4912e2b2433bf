#pragma once
// A show/hide cover for a panel or the whole screen, apart from the camera transition of scene
// changes. Show covers and Hide reveals; subclasses do the drawing and raise onShown / onHidden when
// theirs has finished. With autoShow it shows when it starts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

class Transition : public eng::Component {
  ENG_TYPE(Transition, eng::Component)

  eng::Event<> onHidden;
  eng::Event<> onShown;
  float animationTime = 0.4f;
  float delayTimeAnimateShow = 0;  // authored, not read
  float delayTimeAnimateHide = 0;  // authored, not read
  eng::Ref<eng::BoxCollider2D> clickCollider;
  bool autoShow = false;

  void Fields(eng::FieldVisitor& v);

  // Takes the box collider on the same object.
  void OnCreate() override;
  void OnStart() override;
  virtual void Show() { _isVisible = true; }
  virtual void Hide() { _isVisible = false; }
  bool IsVisible() const { return _isVisible; }
  void DispatchOnShown();
  void DispatchOnHidden();

 protected:
  bool _isVisible = false;
};

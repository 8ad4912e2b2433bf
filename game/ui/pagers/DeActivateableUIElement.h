#pragma once
// A part of a section that knows whether its section is the one in front: the section pager calls
// Activate on the front section's parts and DeActivate on the others'. Subclasses add what a part
// does about it; the base keeps the flag.
#include "engine/core/Component.h"

class DeActivateableUIElement : public eng::Component {
  ENG_TYPE(DeActivateableUIElement, eng::Component)

  bool isActive = false;
  void Fields(eng::FieldVisitor& v) { v("isActive", isActive); }

  virtual void DeActivate() { isActive = false; }
  virtual void Activate() { isActive = true; }
};

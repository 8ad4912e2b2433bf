#pragma once
// Tints the UI graphic on its own object with the counted object's icon colour, once, when the
// component is created. Without a graphics entry for the object the colour stays as it is.
#include "engine/core/Component.h"
#include "game/economy/CountedObject.h"

class CountedObjectIconColor : public eng::Component {
  ENG_TYPE(CountedObjectIconColor, eng::Component)

  CountedObject* countedObject = nullptr;
  void Fields(eng::FieldVisitor& v) { v("countedObject", countedObject); }

  void OnCreate() override;
};

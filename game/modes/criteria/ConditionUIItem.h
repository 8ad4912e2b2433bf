#pragma once
// One line of the conditions overlay: the criterion's description and a tick shown once it is
// fulfilled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
class Criteria;

class ConditionUIItem : public eng::Component {
  ENG_TYPE(ConditionUIItem, eng::Component)

  eng::Ref<eng::Text> text;
  eng::Ref<Criteria> criteria;
  eng::Ref<eng::GameObject> mark;
  std::string textString;
  void Fields(eng::FieldVisitor& v);

  // The text shows `textString`; the tick is hidden.
  void OnStart() override;
  // Shows the tick, turned by a random angle between -2 and 2 degrees.
  void Mark();
};

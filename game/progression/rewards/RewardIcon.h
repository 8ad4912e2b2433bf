#pragma once
// A small icon showing one reward's worth: when it starts, its text reads
// preffix + (GetAmount(multiplier) + offsetAmount) + suffix. Icon rows set reward and multiplier
// right after instantiating the icon, before it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
class Reward;

class RewardIcon : public eng::Component {
  ENG_TYPE(RewardIcon, eng::Component)

  Reward* reward = nullptr;
  std::string preffix = "+";
  std::string suffix;
  int offsetAmount = 0;
  int multiplier = 1;
  eng::Ref<eng::Text> _text;  // optional
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
};

#pragma once
// Shows the time left on a pack as hours:minutes:seconds without leading zeros (11:5:3), whole days
// dropped (25 hours show 1:0:0). Each time it is enabled it starts a routine that writes the text
// and waits one second of game time, for as long as the object is active.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/ProductPack.h"

class PackExpireTime : public eng::Component {
  ENG_TYPE(PackExpireTime, eng::Component)

  ProductPack* pack = nullptr;
  eng::Ref<eng::Text> text;
  void Fields(eng::FieldVisitor& v) {
    v("pack", pack);
    v("text", text);
  }

  void OnEnable() override;
  // "{h}:{m}:{s}" of `seconds` (negative reads as 0), days dropped.
  static std::string Format(int seconds);

 private:
  eng::Routine ShowTimeLeft();
};

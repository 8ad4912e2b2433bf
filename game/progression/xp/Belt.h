#pragma once
// The fighter's belt: a counted object whose amount (stored encrypted, default 0) is the index of the
// current look in beltStep. Ladder rewards set it (a non-additive counted-object reward whose amount
// is the index), so it follows the reward ladder and is granted again at start-up; every write raises
// the counted object's OnChange, also a write of the same index.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/CountedObject.h"

struct BeltStep {
  std::string image;           // menus
  std::string imageInGame;     // worn by the fighter in play
  std::string secondaryImage;  // the belt's front part in menus
  eng::Color color = eng::Color::White();
  void Fields(eng::FieldVisitor& v) {
    v("image", image);
    v("imageInGame", imageInGame);
    v("secondaryImage", secondaryImage);
    v("color", color);
  }
};

class Belt : public CountedObject {
  ENG_TYPE(Belt, CountedObject)

  std::vector<BeltStep> beltStep;
  void Fields(eng::FieldVisitor& v) { v("beltStep", beltStep); }

  // The grade at the stored index; nullptr (logged) when the index names no authored grade.
  const BeltStep* GetCurrentBelt() { return GetAtIndex(Amount()); }
  const BeltStep* GetAtIndex(int index) const;
};

#pragma once
// The greyed "locked" look of a tile. Lock(): every image (a sprite Image or a vector picture)
// among the component's active descendants (its own object included) remembers its colour the
// first time it is seen, then takes _lockedColor. Unlock(): every remembered image gets its colour
// back. Images added after the first lock are remembered on the next lock. (UI images carry a
// colour rather than a material here.)
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class LockedEffect : public eng::Component {
  ENG_TYPE(LockedEffect, eng::Component)

  eng::Color _lockedColor{0.45f, 0.45f, 0.45f, 1};
  void Fields(eng::FieldVisitor& v) { v("_lockedColor", _lockedColor); }

  void Lock();
  void Unlock();
  bool IsLocked() const { return _locked; }

 private:
  void LockOne(eng::Graphic& image);
  struct Remembered {
    eng::Ref<eng::Graphic> image;
    eng::Color color;
  };
  std::vector<Remembered> _originalColors;
  bool _locked = false;
};

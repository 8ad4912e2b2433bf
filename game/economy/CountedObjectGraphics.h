#pragma once
// The pictures of a counted object: icons in three sizes (image paths) and the colour of its icons
// and texts. Counted objects carry no pictures themselves.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "game/economy/CountedObject.h"

class CountedObjectGraphics : public eng::Asset {
  ENG_TYPE(CountedObjectGraphics, eng::Asset)

  enum class IconSizes { icon40 = 0, icon80 = 1, icon160 = 2 };

  CountedObject* countedObject = nullptr;
  std::string icon40;
  std::string icon80;
  std::string icon160;
  eng::Color iconColor = eng::Color::White();
  void Fields(eng::FieldVisitor& v) {
    v("countedObject", countedObject);
    v("icon40", icon40);
    v("icon80", icon80);
    v("icon160", icon160);
    v("iconColor", iconColor);
  }

  // The icon of that size; empty for a value that names no size.
  std::string GetSizedIcon(IconSizes size) const;
};

ENG_ENUM(CountedObjectGraphics::IconSizes, {"icon40", 0}, {"icon80", 1}, {"icon160", 2})

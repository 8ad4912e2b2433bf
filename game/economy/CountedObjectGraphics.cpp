/*
 * Picks the image path for an icon size; a value outside the enum falls past the switch.
 */
#include "game/economy/CountedObjectGraphics.h"

std::string CountedObjectGraphics::GetSizedIcon(IconSizes size) const {
  switch (size) {
    case IconSizes::icon40:
      return icon40;
    case IconSizes::icon80:
      return icon80;
    case IconSizes::icon160:
      return icon160;
  }
  return {};
}

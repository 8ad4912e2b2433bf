#pragma once
// UI images name their sprite by an image file under the content folder, with or without ".png"
// ("sprites/coin" or "sprites/coin.png"). Every name goes through the content root's guard
// (ContentRoot): a name that would leave the folder, or that leads to something other than a
// regular file of reasonable size, is refused. A refused name, or one with no such file, draws the
// image in its colour alone; a refused one is logged once.
#include <filesystem>
#include <string>

#include "engine/assets/ContentRoot.h"
#include "engine/ui/UiDrawer.h"

namespace eng {

class ContentSprites {
 public:
  // Lookups are remembered for the lookup's life.
  static UiDrawer::SpriteLookup Lookup(std::filesystem::path root);

  // The image file `name` leads to. Found is empty with `missing` set when nothing is there, or
  // empty with the guard's problem when the name is refused.
  static ContentRoot::Found Find(const ContentRoot& root, const std::string& name);
};

}  // namespace eng

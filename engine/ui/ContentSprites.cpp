/*
 * Turns sprite names into sprites that carry a file path; no image is read here. Lookup returns a
 * function that calls Find on a name's first use and answers from its cache afterwards.
 */
#include "engine/ui/ContentSprites.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace eng {

ContentRoot::Found ContentSprites::Find(const ContentRoot& root, const std::string& name) {
  ContentRoot::Found found = root.Find(name);
  if (found.missing) {
    ContentRoot::Found png = root.Find(name + ".png");
    // A refusal of the ".png" name is returned too, so its problem reaches the log.
    if (png || !png.missing) return png;
  }
  return found;
}

UiDrawer::SpriteLookup ContentSprites::Lookup(std::filesystem::path root) {
  // Shared, so copies of the returned function use one cache.
  auto known = std::make_shared<std::unordered_map<std::string, std::optional<Sprite>>>();
  return [root = ContentRoot(std::move(root)), known](const std::string& name) -> const Sprite* {
    auto it = known->find(name);
    if (it == known->end()) {
      std::optional<Sprite> sprite;
      ContentRoot::Found found = Find(root, name);
      if (found) {
        sprite = Sprite{};
        sprite->texturePath = found.file.string();
      } else if (!found.missing) {
        Debug::LogError("UI sprite \"" + name + "\" " + found.problem + "; the image is drawn in its colour");
      }
      // Failures are stored as well: a file added later is not noticed by this lookup.
      it = known->emplace(name, std::move(sprite)).first;
    }
    // Entries are never erased and map growth does not move them, so the pointer lasts as long as
    // the cache.
    return it->second ? &*it->second : nullptr;
  };
}

}  // namespace eng

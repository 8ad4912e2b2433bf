/*
 * Answers resource requests from the content database: templates by bare name, other assets by a
 * path whose kind picks the loader. A path has to pass ContentPath::IsValid before the database is
 * asked for it.
 */
#include "game/economy/ContentResources.h"

#include <filesystem>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPath.h"
#include "engine/core/GameObject.h"

namespace {
bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first, since the subtraction would wrap around for a string shorter than
  // the ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

const eng::GameObject* ContentResources::FindTemplate(const std::string& name) {
  if (name.empty() || !eng::ContentPath::IsValid("templates/" + name + ".json")) return nullptr;
  return _content.FindTemplate(name);
}

eng::Object* ContentResources::LoadAsset(const std::string& path) {
  std::string file;
  if (EndsWith(path, ".json")) {
    file = path;
  } else {
    // With an error_code a failed file check counts as no file instead of throwing.
    std::error_code ec;
    // The order decides: "coins" takes data/coins.json even when coins.json exists too.
    for (const std::string& candidate : {"data/" + path + ".json", path + ".json"})
      if (eng::ContentPath::IsValid(candidate) &&
          std::filesystem::is_regular_file(std::filesystem::path(_content.root()) / candidate, ec)) {
        file = candidate;
        break;
      }
  }
  if (file.empty() || !eng::ContentPath::IsValid(file)) return nullptr;
  switch (eng::ContentPath::KindOf(file)) {
    case eng::ContentKind::Template:
      return _content.LoadTemplate(file);
    case eng::ContentKind::DataAsset:
      return _content.LoadAsset(file);
    case eng::ContentKind::Scene:
      return nullptr;  // scenes load through the scene manager
  }
  return nullptr;
}

/*
 * Resolves a path through the reference's own handle, then through a table shared for the run, and
 * loads from Resources only when the table has no entry.
 */
#include "game/framework/WeakReference.h"

#include <map>

#include "game/framework/Resources.h"
#include "game/framework/RunScoped.h"

namespace {
struct Loaded {
  std::map<std::string, eng::Ref<eng::Object>> byPath;
};
RunScoped<Loaded>& Dict() {
  static RunScoped<Loaded> dict;
  return dict;
}
}  // namespace

eng::Object* WeakReference::Object() {
  if (_cached) return _cached.Get();
  auto& byPath = Dict()->byPath;
  auto it = byPath.find(path);
  if (it != byPath.end()) {
    _cached = it->second;
  } else {
    _cached.Reset(Resources::Load(GetWellFormattedPath()));
    // Keyed by the raw path, so two spellings of one resource get separate entries.
    byPath[path] = _cached;
  }
  return _cached.Get();
}

std::string WeakReference::GetWellFormattedPath() const {
  static const std::string RESOURCES = "Resources/";
  static const std::string PREFAB = ".prefab";
  size_t at = path.rfind(RESOURCES);
  std::string out = at == std::string::npos ? path : path.substr(at + RESOURCES.size());
  // Resumes at p, where the erase moved the rest: "Assets/Resources/UI/Shop.prefab" ends as
  // "UI/Shop".
  for (size_t p = out.find(PREFAB); p != std::string::npos; p = out.find(PREFAB, p))
    out.erase(p, PREFAB.size());
  return out;
}

/*
 * Maps level paths to template files and keeps the results in one static table, while each cacher
 * component has its own queue of background loads. A queued path moves to `_loadingPath`, is
 * awaited in a routine, stored, and then the next load starts. An entry's `loaded` flag separates
 * a failed load, which stays as an empty entry, from a template that has since vanished, which is
 * dropped.
 */
#include "game/world/segments/LevelCacher.h"

#include <algorithm>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/segments/LevelSegment.h"

namespace {
std::string TemplateFile(const std::string& resourceName) {
  return "templates/" + resourceName + ".json";
}

// Gives null for a failed load, for an object that is no game object and for a root without a
// segment, so all three become empty entries.
LevelSegment* SegmentOf(eng::Object* loaded) {
  auto* root = dynamic_cast<eng::GameObject*>(loaded);
  return root ? root->GetComponent<LevelSegment>() : nullptr;
}
}  // namespace

std::map<std::string, LevelCacher::Entry>& LevelCacher::Loaded() {
  static std::map<std::string, Entry> loaded;
  return loaded;
}

// A lookup that also cleans up: the stale entry is erased here, which lets Cache and CacheAsync
// load the path again.
bool LevelCacher::HasEntry(const std::string& levelPath) {
  auto& loaded = Loaded();
  auto it = loaded.find(levelPath);
  if (it == loaded.end()) return false;
  if (it->second.loaded && !it->second.segment) {  // its database is gone
    loaded.erase(it);
    return false;
  }
  return true;
}

LevelSegment* LevelCacher::GetSegment(const std::string& levelPath) {
  // Checked first because the index operator below would otherwise insert an entry for an unknown
  // path.
  if (!HasEntry(levelPath)) return nullptr;
  return Loaded()[levelPath].segment.Get();
}

void LevelCacher::Store(const std::string& levelPath, LevelSegment* segment) {
  Entry& entry = Loaded()[levelPath];
  entry.segment.Reset(segment);
  entry.loaded = segment != nullptr;
}

void LevelCacher::ClearCache() {
  Loaded().clear();
}

// For example "Assets/Resources/Levels/A.prefab" becomes "Levels/A", which TemplateFile turns into
// "templates/Levels/A.json". A path without the folder part is kept whole, and each ".prefab"
// found is cut, not just one at the end.
std::string LevelCacher::ConvertPath(const std::string& levelPath) {
  static const std::string RESOURCES = "Resources/";
  static const std::string ENDING = ".prefab";
  std::string name = levelPath;
  if (size_t last = name.rfind(RESOURCES); last != std::string::npos)
    name = name.substr(last + RESOURCES.size());
  for (size_t at = name.find(ENDING); at != std::string::npos; at = name.find(ENDING, at))
    name.erase(at, ENDING.size());
  return name;
}

LevelSegment* LevelCacher::LoadNow(const std::string& levelPath) {
  const std::string file = TemplateFile(ConvertPath(levelPath));
  if (!eng::ContentPath::IsValid(file)) return nullptr;
  return SegmentOf(eng::ContentDatabase::Current().LoadTemplate(file));
}

void LevelCacher::Cache(const std::string& levelPath) {
  if (HasEntry(levelPath)) return;
  Store(levelPath, LoadNow(levelPath));
}

void LevelCacher::CacheAsync(const std::string& levelPath) {
  if (HasEntry(levelPath) || std::find(_queue.begin(), _queue.end(), levelPath) != _queue.end()) return;
  _queue.push_back(levelPath);
  StartNextLoad();
}

void LevelCacher::StartNextLoad() {
  // An inactive cacher leaves its queue untouched; OnEnable calls this again.
  if (_isLoadingToCache || _queue.empty() || !isActiveAndEnabled()) return;
  std::string next = _queue.front();
  _queue.erase(_queue.begin());
  _isLoadingToCache = true;
  // The path has left the queue, so this copy is what OnDisable puts back if the load is cut off.
  _loadingPath = next;
  StartRoutine(LoadToCache(std::move(next)));
}

// Takes the path by value, since the routine outlives the caller's string.
eng::Routine LevelCacher::LoadToCache(std::string levelPath) {
  const std::string file = TemplateFile(ConvertPath(levelPath));
  eng::Object* result = nullptr;
  if (eng::ContentPath::IsValid(file)) {
    std::shared_ptr<eng::ContentRequest> request = eng::ContentDatabase::Current().LoadAsync(file);
    while (!request->isDone) co_await eng::NextFrame();
    result = request->result.Get();
  }
  // Logged just when no asset came back; an asset without a segment gets its empty entry silently.
  if (!result) eng::Debug::LogError("Asset was not found at " + levelPath);
  Store(levelPath, SegmentOf(result));
  // Cleared before StartNextLoad, which returns at once while the flag is set.
  _isLoadingToCache = false;
  _loadingPath.clear();
  StartNextLoad();
}

void LevelCacher::OnEnable() {
  StartNextLoad();
}

void LevelCacher::OnDisable() {
  // Deactivation ends the routine: the cut-off path is loaded again first when the cacher is back.
  if (!_isLoadingToCache) return;
  _isLoadingToCache = false;
  // The path may have been stored meanwhile by Cache or another cacher; then it needs no second
  // load.
  if (!HasEntry(_loadingPath)) _queue.insert(_queue.begin(), _loadingPath);
  _loadingPath.clear();
}

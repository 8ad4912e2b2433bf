#pragma once
// The segment template cache: templates by their `levelPath`, shared by every cacher and kept for
// the program's life (a path loaded once is served from memory, in later scenes too). CacheAsync
// queues background loads, run one at a time in queue order and polled once per frame; Cache loads
// at once. A path whose load found no segment template maps to an empty entry, which is not loaded
// again.
//
// A cached template belongs to the content database that loaded it: once that database is gone,
// the entry reads as absent and the path is loaded again from the current database.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LevelSegment;

class LevelCacher : public eng::Component {
  ENG_TYPE(LevelCacher, eng::Component)

  // The cached template for the path, or nullptr (not loaded, failed, or still loading).
  static LevelSegment* GetSegment(const std::string& levelPath);
  // True when the path has an entry, empty or not.
  static bool HasEntry(const std::string& levelPath);
  // Queues a background load unless the path has an entry or is queued already.
  void CacheAsync(const std::string& levelPath);
  // Loads at once unless the path has an entry (even an empty one).
  static void Cache(const std::string& levelPath);
  // The resource name of a template path: what follows the last "Resources/", without ".prefab".
  static std::string ConvertPath(const std::string& levelPath);
  // Forgets every entry (a new content database, tests).
  static void ClearCache();

  const std::vector<std::string>& Queue() const { return _queue; }
  bool IsLoadingToCache() const { return _isLoadingToCache; }

  // A load cut off by deactivation goes back to the front of the queue and resumes on activation.
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    eng::Ref<LevelSegment> segment;
    bool loaded = false;  // a template was stored (an empty entry has none)
  };
  static std::map<std::string, Entry>& Loaded();
  static void Store(const std::string& levelPath, LevelSegment* segment);
  static LevelSegment* LoadNow(const std::string& levelPath);
  void StartNextLoad();
  eng::Routine LoadToCache(std::string levelPath);

  std::vector<std::string> _queue;
  bool _isLoadingToCache = false;
  std::string _loadingPath;
};

#pragma once
// Where the player stands in the island run of one venue. Every property reads and writes local
// preferences directly, under "venue_progress_" + id + a suffix:
//   SavedVenueId        "_saved"                 the world the run is in ("" until the first world
//                                                is finished or skipped)
//   WorldsCleared       "_worlds_cleared"        the current world's number (1 when absent)
//   TriesInCurrentWorld "_world_tries"           runs started in the current world (1 when absent)
//   SegmentsInLastRun   "_segments_in_last_run"  segments the last run completed (0 when absent)
// Progress (the share of the current world's levels cleared in this run) lives in memory only.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class VenueProgressData : public eng::Asset {
  ENG_TYPE(VenueProgressData, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "venue_progress_";

  std::string id;
  eng::Event<> ChangeProgress;
  eng::Event<> WorldsClearedChanged;

  void Fields(eng::FieldVisitor& v) { v("id", id); }

  std::string SavedVenueId() const;
  void SetSavedVenueId(const std::string& worldId);
  int WorldsCleared() const;
  // Raises WorldsClearedChanged only when the stored value changes.
  void SetWorldsCleared(int value);
  int TriesInCurrentWorld() const;
  void SetTriesInCurrentWorld(int value);
  int SegmentsInLastRun() const;
  void SetSegmentsInLastRun(int value);
  float Progress() const { return _progress; }
  // Always raises ChangeProgress.
  void SetProgress(float value);

 private:
  std::string Key(const char* suffix) const { return SAVE_PREFIX + id + suffix; }
  float _progress = 0;
};

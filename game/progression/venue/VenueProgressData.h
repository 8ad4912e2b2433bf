#pragma once
// Where the player stands in the island run, kept in the local preference store under
// "venue_progress_" + id + suffix and read and written through on every access:
//   SavedVenueId        "_saved"                 the world the run is in ("" until a world is left)
//   WorldsCleared       "_worlds_cleared"        the current world's number (1 on first launch)
//   TriesInCurrentWorld "_world_tries"           runs started in this world (1 before the first)
//   SegmentsInLastRun   "_segments_in_last_run"  segments the last run cleared
// Progress (the share of the current world's levels cleared in this run) is held in memory only.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class VenueProgressData : public eng::Asset {
  ENG_TYPE(VenueProgressData, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "venue_progress_";

  // Raised after every write of Progress, also of the same value.
  eng::Event<> ChangeProgress;
  // Raised when WorldsCleared is written with a value other than the stored one.
  eng::Event<> WorldsClearedChanged;

  std::string id;
  void Fields(eng::FieldVisitor& v) { v("id", id); }

  std::string SavedVenueId() const;
  void SetSavedVenueId(const std::string& value);
  int WorldsCleared() const;
  void SetWorldsCleared(int value);
  int TriesInCurrentWorld() const;
  void SetTriesInCurrentWorld(int value);
  int SegmentsInLastRun() const;
  void SetSegmentsInLastRun(int value);
  float Progress() const { return _progress; }
  void SetProgress(float value);

 private:
  std::string Key(const char* suffix) const { return SAVE_PREFIX + id + suffix; }
  float _progress = 0;
};

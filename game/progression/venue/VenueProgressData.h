#pragma once
// The island run's progress in one venue, kept in the local preference store under
// "venue_progress_" + id + a suffix and read and written through on every access (nothing cached):
// the saved world id ("_saved", empty until a world is finished or skipped), the worlds cleared
// ("_worlds_cleared", default 1: the current world's number), the tries in the current world
// ("_world_tries", default 1) and the segments cleared in the last run ("_segments_in_last_run").
// The share of the current world cleared in this run (Progress) lives in memory only.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class VenueProgressData : public eng::Asset {
  ENG_TYPE(VenueProgressData, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "venue_progress_";

  std::string id;

  // Raised by every write of Progress.
  eng::Event<> ChangeProgress;
  // Raised by a write of WorldsCleared that changes it.
  eng::Event<> WorldsClearedChanged;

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

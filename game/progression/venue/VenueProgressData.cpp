/*
 * Maps each value of the run to its own preference entry and goes to the store on every call, so
 * two assets with the same id share them. Only the progress share is a plain member.
 */
#include "game/progression/venue/VenueProgressData.h"

#include "engine/storage/Prefs.h"

std::string VenueProgressData::SavedVenueId() const { return eng::Prefs::GetString(Key("_saved"), ""); }

void VenueProgressData::SetSavedVenueId(const std::string& value) { eng::Prefs::SetString(Key("_saved"), value); }

int VenueProgressData::WorldsCleared() const { return eng::Prefs::GetInt(Key("_worlds_cleared"), 1); }

void VenueProgressData::SetWorldsCleared(int value) {
  // Read before the write, since the getter would return the new value afterwards. Writing 1 to an
  // empty store raises nothing, because the default is 1 too.
  const int old = WorldsCleared();
  eng::Prefs::SetInt(Key("_worlds_cleared"), value);
  if (value != old) WorldsClearedChanged();
}

int VenueProgressData::TriesInCurrentWorld() const { return eng::Prefs::GetInt(Key("_world_tries"), 1); }

void VenueProgressData::SetTriesInCurrentWorld(int value) { eng::Prefs::SetInt(Key("_world_tries"), value); }

int VenueProgressData::SegmentsInLastRun() const { return eng::Prefs::GetInt(Key("_segments_in_last_run"), 0); }

void VenueProgressData::SetSegmentsInLastRun(int value) { eng::Prefs::SetInt(Key("_segments_in_last_run"), value); }

void VenueProgressData::SetProgress(float value) {
  _progress = value;
  ChangeProgress();
}

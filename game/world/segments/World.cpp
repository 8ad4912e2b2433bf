/*
 * Checks that a world can always supply a run, and keeps its name and clear count in the
 * preference store. The name is stored as two untranslated words and translated on each request,
 * so it follows the current language. All stored values go through Key, which builds the entry
 * name from the world's id; changing an id therefore leaves the values saved under the old one
 * behind.
 */
#include "game/world/segments/World.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/framework/VectorSprite.h"
#include "game/modes/Stat.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/NameGenerator.h"
#include "game/world/segments/PredefinedWorldCollection.h"

void World::Fields(eng::FieldVisitor& v) {
  v("_levels", _levels);
  v("_bosses", _bosses);
  v("_rewards", _rewards);
  v("_predefinedWorldCollection", _predefinedWorldCollection);
  v("id", id);
  v("_mainMenuIslandUI", _mainMenuIslandUI);
  v("_worldIcon", _worldIcon);
  v("nameGenerator", nameGenerator);
  v("statThisBossKills", statThisBossKills);
}

namespace {
// The first session a run can be played in: the rules count the session before the first draw.
constexpr int FIRST_SESSION = 1;

void ValidateDrawable(eng::ContentIssues& issues, const char* field, const LevelCollection* collection) {
  if (!collection) {
    issues.Report(field, "expected a level collection, found null");
    return;
  }
  for (const LevelSegmentData* level : collection->GetLevels())
    if (level && level->GetRarity() > 0 && level->_introduceAfterXTries <= FIRST_SESSION) return;
  issues.Report(field, "no segment of this collection can be drawn in every run (each is empty, has a "
                       "rarity of 0 or is introduced after later tries): the world's run would run dry");
}
}  // namespace

// The three collections are checked separately, so a problem in one does not hide those in the
// others.
void World::ValidateContent(eng::ContentIssues& issues) {
  if (id.empty()) issues.Report("id", "a world needs an id: the saved progress names it");
  ValidateDrawable(issues, "_levels", _levels);
  ValidateDrawable(issues, "_bosses", _bosses);
  ValidateDrawable(issues, "_rewards", _rewards);
}

std::string World::GetCurrentNameTranslated() {
  if (!nameGenerator) return id;
  std::string base = RandomNameBase();
  // Each word is tested on its own, so a stored word is kept when only the other is missing.
  if (base.empty()) {
    base = nameGenerator->GetRandomNameBase();
    SetRandomNameBase(base);
  }
  std::string value = RandomNameValue();
  if (value.empty()) {
    value = nameGenerator->GetRandomNameValue();
    SetRandomNameValue(value);
  }
  return NameGenerator::GetTranslated(base, value);
}

void World::SetNewRandomName() {
  if (!nameGenerator) return;
  // Overwrites the stored words without looking at them; the draw is free to pick the same words
  // again.
  SetRandomNameBase(nameGenerator->GetRandomNameBase());
  SetRandomNameValue(nameGenerator->GetRandomNameValue());
}

int World::TimesCleared() const {
  // For the id "ice" the entry is "venue_ice_times_cleared".
  return eng::Prefs::GetInt(Key("_times_cleared"), 0);
}
void World::SetTimesCleared(int value) {
  eng::Prefs::SetInt(Key("_times_cleared"), value);
}
std::string World::RandomNameBase() const {
  return eng::Prefs::GetString(Key("_name_base"), "");
}
void World::SetRandomNameBase(const std::string& value) {
  eng::Prefs::SetString(Key("_name_base"), value);
}
std::string World::RandomNameValue() const {
  return eng::Prefs::GetString(Key("_name_value"), "");
}
void World::SetRandomNameValue(const std::string& value) {
  eng::Prefs::SetString(Key("_name_value"), value);
}

#pragma once
// One world of the island run: its ordinary, boss and reward segments, optional hand-made runs,
// the generator of its displayed name, and two values kept in the local preference store:
//   "venue_" + id + "_name_base" / "_name_value"  the words of its current name ("" when absent)
//   "venue_" + id + "_times_cleared"               how often the player cleared it (0 when absent)
// Stored values are read and written through on every access.
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"

class LevelCollection;
class NameGenerator;
class PredefinedWorldCollection;
class Stat;
class VectorSprite;
namespace eng {
class GameObject;
}  // namespace eng

class World : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(World, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "venue_";

  LevelCollection* _levels = nullptr;
  LevelCollection* _bosses = nullptr;
  LevelCollection* _rewards = nullptr;
  PredefinedWorldCollection* _predefinedWorldCollection = nullptr;
  std::string id;
  eng::GameObject* _mainMenuIslandUI = nullptr;
  VectorSprite* _worldIcon = nullptr;
  NameGenerator* nameGenerator = nullptr;
  Stat* statThisBossKills = nullptr;

  void Fields(eng::FieldVisitor& v);
  // The island randomizer must never run dry: the levels, bosses and rewards each need a segment
  // that every run can draw (offered from the first session, with a chance above 0), and an id.
  void ValidateContent(eng::ContentIssues& issues) override;

  // The displayed name: draws and stores a missing word first, so the name stays until
  // SetNewRandomName. Without a name generator: the id.
  std::string GetCurrentNameTranslated();
  // Draws and stores a new base word, then a new value word.
  void SetNewRandomName();
  int TimesCleared() const;
  void SetTimesCleared(int value);
  std::string RandomNameBase() const;
  void SetRandomNameBase(const std::string& value);
  std::string RandomNameValue() const;
  void SetRandomNameValue(const std::string& value);

  LevelCollection* GetLevels() const { return _levels; }
  LevelCollection* GetBosses() const { return _bosses; }
  LevelCollection* GetRewards() const { return _rewards; }
  PredefinedWorldCollection* GetPredefinedWorldCollection() const { return _predefinedWorldCollection; }
  eng::GameObject* GetMainMenuIsland() const { return _mainMenuIslandUI; }
  VectorSprite* GetWorldIcon() const { return _worldIcon; }

 private:
  std::string Key(const char* suffix) const { return SAVE_PREFIX + id + suffix; }
};

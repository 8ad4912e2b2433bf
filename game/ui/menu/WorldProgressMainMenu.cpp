/*
 * Looks up the saved world by id and writes its translated name and two numbers into whichever
 * text fields are set. SetProgress does all the writing, both at start and when the language
 * manager calls Translate, for which the component is registered from creation to destruction.
 */
#include "game/ui/menu/WorldProgressMainMenu.h"

#include "game/framework/managers/LanguageManager.h"
#include "game/framework/utils/StringUtils.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"

World* WorldProgressMainMenu::GetWorldById(const std::string& id) const {
  if (!_worlds) return nullptr;
  for (World* world : _worlds->GetWorlds())
    if (world && world->id == id) return world;
  return nullptr;
}

void WorldProgressMainMenu::OnCreate() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void WorldProgressMainMenu::OnDestroy() {
  // The manager may already be gone at teardown, so it is asked for only while an instance exists.
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
}

void WorldProgressMainMenu::SetProgress() {
  World* world = _progressData ? GetWorldById(_progressData->SavedVenueId()) : nullptr;
  if (eng::Text* t = _textWorldName.Get())
    t->SetText(world ? world->GetCurrentNameTranslated() : Tarnwick::Utils::StringUtils::TranslateOrMark("General/GettingStarted"));
  // Without a progress record the count is 1, so the labels read 1 and 2.
  const long long count = _progressData ? _progressData->WorldsCleared() : 1;
  if (eng::Text* t = _textWorldCount.Get()) t->SetText(std::to_string(count));
  if (eng::Text* t = _textWorldCountNext.Get()) t->SetText(std::to_string(count + 1));
}

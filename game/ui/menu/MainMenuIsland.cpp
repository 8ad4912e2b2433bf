/*
 * Chooses a world when created and puts a copy of its island prefab into the menu, keeping a
 * reference to the copy so that it can be replaced later. Changing the world through SetWorld or
 * SetWorldById only stores the choice; InstantiateIsland must be called afterwards to show it.
 */
#include "game/ui/menu/MainMenuIsland.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/progression/venue/VenueProgressData.h"
#include "game/world/segments/World.h"
#include "game/world/segments/WorldCollection.h"

void MainMenuIsland::Fields(eng::FieldVisitor& v) {
  v("_islandPosition", _islandPosition);
  v("_parentObj", _parentObj);
  v("_worlds", _worlds);
  v("_currentWorld", _currentWorld);
  v("_progressData", _progressData);
  v("_animateCharacterIn", _animateCharacterIn);
}

void MainMenuIsland::OnCreate() {
  const std::string saved = _progressData ? _progressData->SavedVenueId() : std::string();
  // When no world matches, a world already set in _currentWorld stays and takes precedence over
  // the first-world fallback below.
  SetWorldById(saved);
  // No saved world (or one this content no longer has): the run starts in the first world, so that
  // is the island the menu shows.
  if (!_currentWorld && _worlds) _currentWorld = _worlds->GetWorldByIndex(0);
  InstantiateIsland();
}

void MainMenuIsland::OnEnable() {
  if (!_animateCharacterIn) return;
  if (eng::Animation* animation = gameObject().GetComponent<eng::Animation>()) animation->Play();
}

void MainMenuIsland::SetWorldById(const std::string& id) {
  if (!_worlds) return;
  // Empty entries are skipped, and the first match wins when ids repeat.
  for (World* world : _worlds->GetWorlds())
    if (world && world->id == id) {
      _currentWorld = world;
      return;
    }
}

void MainMenuIsland::InstantiateIsland() {
  if (!_currentWorld) return;
  const eng::GameObject* island = _currentWorld->GetMainMenuIsland();
  if (!island) {
    eng::Debug::Log("MainMenuIsland: the world " + _currentWorld->id + " has no main-menu island");
    return;
  }
  // Reached only once the new world is known to have an island; otherwise the old one stays on
  // screen.
  if (eng::GameObject* old = _islandPrefab.Get()) eng::Destroy(old);
  eng::GameObject* parentObject = _parentObj.Get();
  eng::Transform* parent = parentObject ? &parentObject->transform() : &transform();
  eng::GameObject* copy = eng::Instantiate(*island, parent, false);
  if (!copy) return;
  // Positioned after parenting, so the copy lands on the marker wherever its parent is. Without a
  // marker it keeps the place it was instantiated with.
  if (eng::GameObject* at = _islandPosition.Get()) copy->transform().SetPosition(at->transform().position());
  copy->transform().SetAsFirstSibling();
  _islandPrefab.Reset(copy);
}

#pragma once
// The island behind the main menu: the main-menu island of the player's saved world (the venue
// progress record's saved world id), placed under `_parentObj` at `_islandPosition` and drawn
// behind its siblings. A first run has no saved world yet: then the first world of `_worlds` is
// shown, the world the island run starts in. An id that matches no world keeps the current one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class World;
class WorldCollection;
class VenueProgressData;

class MainMenuIsland : public eng::Component {
  ENG_TYPE(MainMenuIsland, eng::Component)

  eng::Ref<eng::GameObject> _islandPosition;
  eng::Ref<eng::GameObject> _parentObj;
  eng::Ref<eng::GameObject> _islandPrefab;  // the instance shown now
  WorldCollection* _worlds = nullptr;
  World* _currentWorld = nullptr;
  VenueProgressData* _progressData = nullptr;
  bool _animateCharacterIn = true;

  void Fields(eng::FieldVisitor& v);

  // Shows the saved world's island (the first world's on a first run).
  void OnCreate() override;
  // Plays the object's animation (its default clip) when _animateCharacterIn is set.
  void OnEnable() override;

  void SetWorldById(const std::string& id);
  void SetWorld(World* world) { _currentWorld = world; }
  World* GetWorld() const { return _currentWorld; }
  // Replaces the shown island with the current world's; nothing without a world or an island.
  void InstantiateIsland();
};

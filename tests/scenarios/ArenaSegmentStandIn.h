#pragma once
// For scenarios that play one segment of a world on its own: the Arena scene emptied of its enemies,
// and a segment of the world put in their place, answering to island rules (never started) that
// hold that world.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/modes/RulesIsland.h"
#include "game/world/segments/ArenaFight.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/World.h"

namespace test {

// Loads the Arena scene and takes its enemies away.
inline void LoadEmptyArena(eng::Engine& engine) {
  EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
  engine.Frame();
  for (ArenaFight* fight : eng::FindObjectsOfType<ArenaFight>())
    for (AITemplate* enemy : fight->LivingEnemies()) eng::DestroyImmediate(&enemy->gameObject());
}

// Creates `data`'s segment of `world` under stand-in island rules; nullptr (with a failure) when
// its template does not load.
inline LevelSegment* PlaceWorldSegment(eng::Engine& engine, eng::ContentDatabase& content, World* world,
                                       LevelSegmentData* data) {
  eng::GameObject* rulesObject = engine.CreateObject("IslandRulesStandIn");
  rulesObject->SetActive(false);
  auto* rules = rulesObject->AddComponent<RulesIsland>();
  rules->world = world;
  eng::GameObject* templ = content.LoadTemplate("templates/" + data->levelPath + ".json");
  EXPECT_NE(templ, nullptr);
  if (!templ) return nullptr;
  auto* segment = eng::Instantiate(*templ)->GetComponent<LevelSegment>();
  segment->rules.Reset(rules);
  segment->data = data;
  return segment;
}

}  // namespace test

#pragma once
// A fight in a lone arena, until game modes run the rounds: when it starts it brings the scene's
// player back at the spawn point, makes it the camera's first target and adds every enemy of
// `_enemies` after it; each enemy is dropped from the camera's targets when it dies. A missing
// player, spawn, camera or enemy is skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AITemplate;
class Creature;

class ArenaFight : public eng::Component {
  ENG_TYPE(ArenaFight, eng::Component)

  eng::Ref<eng::GameObject> _playerSpawn;
  std::vector<eng::Ref<AITemplate>> _enemies;

  void Fields(eng::FieldVisitor& v);
  void OnStart() override;
  void OnDestroy() override;

  // The enemies that have not died yet, in `_enemies` order.
  std::vector<AITemplate*> LivingEnemies() const;

 private:
  void EnemyDied(Creature* creature, eng::Vec2 pos);
};

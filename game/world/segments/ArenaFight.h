#pragma once
// A fight in the arena, until the island rules run the levels.
//
// Lone arena: when it starts it brings the scene's player back at the spawn point, makes it the
// camera's first target and adds every enemy of `_enemies` after it; each enemy is dropped from the
// camera's targets when it dies. A missing player, spawn, camera or enemy is skipped.
//
// Streamed run (`_segmentCreator` set): it must start before the creator (earlier in the scene).
// It hands `_world` to the creator's island randomizer with `_seed` and `_levelsBeforeBoss`; at
// every new segment it dresses the venue with the segment's, brings the player to the segment's
// first start position and makes it the camera's only target (the segment adds its enemies); when a segment
// completes it asks the creator for the next one `_nextSegmentDelay` seconds later. After a world's last
// segment it sets the same world again with the seed plus one, flushes the creator's queue and goes on. Dead
// enemies of the run are removed `_deadEnemyLifetime` seconds after their death.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AITemplate;
class Creature;
class LevelSegment;
class SegmentCreator;
class World;

class ArenaFight : public eng::Component {
  ENG_TYPE(ArenaFight, eng::Component)

  eng::Ref<eng::GameObject> _playerSpawn;
  std::vector<eng::Ref<AITemplate>> _enemies;
  eng::Ref<SegmentCreator> _segmentCreator;
  World* _world = nullptr;
  int _seed = 1;
  int _levelsBeforeBoss = 10;
  float _nextSegmentDelay = 0.3f;
  float _deadEnemyLifetime = 3;
  float _reviveDelay = 1;

  void Fields(eng::FieldVisitor& v);
  void OnStart() override;
  void OnDestroy() override;

  // The enemies that have not died yet: `_enemies` in order, or the live segment's in a run.
  std::vector<AITemplate*> LivingEnemies() const;
  // Segments completed in this run, and the seed of the world being played.
  int CompletedSegments() const { return _completedSegments; }
  int CurrentSeed() const { return _currentSeed; }

 private:
  void EnemyDied(Creature* creature, eng::Vec2 pos);
  void SegmentCreated(LevelSegment* segment);
  void SegmentCompleted();
  void SegmentEnemyCleared(Creature* creature);
  void StartWorld(int seed);
  eng::Routine NextSegmentAfter(float delay);
  void PlayerDied(Creature* creature, eng::Vec2 pos);
  eng::Routine ReviveAfter(float delay);
  void BringPlayerToStart(const LevelSegment& segment);
  void CreateNextSegment();

  eng::Ref<LevelSegment> _followed;
  eng::Ref<Creature> _player;
  int _completedSegments = 0;
  int _currentSeed = 1;
};

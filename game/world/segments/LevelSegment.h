#pragma once
// A live play segment: an instantiated segment template with this component at its root (ground,
// props, enemies, placeholders, start positions). Its placeholders fill it when the copy becomes
// active; when it starts, before its first frame, it gathers every enemy on an active object below
// it, makes each a camera target, follows its death and detaches it to the scene root (so enemies
// are not destroyed with the segment). The last gathered enemy's death completes the segment.
//
// Events, in order for the last enemy: EnemyCleared(enemy) while the enemy is still in the living
// list, then Completed, raised once. Destroyed(this) is raised when the segment object is destroyed
// (also when it never started), after the segment has dropped its handlers on the living enemies.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AITemplate;
class Creature;
class GameRules;
class LevelSegmentData;
class SegmentStartPosition;

class LevelSegment : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(LevelSegment, eng::Component)

  eng::Event<> Completed;
  eng::Event<Creature*> EnemyCleared;
  eng::Event<LevelSegment*> Destroyed;

  // Entry points in template order; the first is the usual one. Every template has at least one.
  std::vector<eng::Ref<SegmentStartPosition>> _startPositions;
  // Set by the segment creator.
  eng::Ref<GameRules> rules;
  LevelSegmentData* data = nullptr;

  void Fields(eng::FieldVisitor& v);
  // A template needs at least one start position, and no empty entry.
  void ValidateContent(eng::ContentIssues& issues) override;

  // Gathering (see above).
  void OnStart() override;
  void OnDestroy() override;

  // The live list of gathered enemies that have not died, in gathering order.
  const std::vector<eng::Ref<AITemplate>>& GetLivingEnemies() const { return _livingEnemies; }
  // Every enemy gathered at start.
  const std::vector<eng::Ref<AITemplate>>& GetEnemies() const { return _enemies; }
  bool WasCompleted() const { return _wasCompleted; }
  const std::vector<eng::Ref<SegmentStartPosition>>& GetStartPositions() const { return _startPositions; }
  // The first start position; nullptr (with an error naming the segment) when it has none.
  SegmentStartPosition* GetFirstStartPosition() const;

  // Completes the segment once: sets the flag and raises Completed. Later calls do nothing.
  virtual void SegmentCompleted();
  // Follows each gathered enemy's OnDead; a creature that is not a living gathered enemy is ignored.
  void OnEnemyDead(Creature* creature, eng::Vec2 position);
  // Detaches the gathered enemies to the scene root, keeping their world positions.
  void MoveEnemiesToRoot();

 protected:
  bool _wasCompleted = false;

 private:
  std::vector<eng::Ref<AITemplate>> _enemies;
  std::vector<eng::Ref<AITemplate>> _livingEnemies;
};

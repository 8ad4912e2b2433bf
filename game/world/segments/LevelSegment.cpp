/*
 * Follows a segment's enemies from start to completion. OnStart gathers them and hooks their
 * deaths, OnEnemyDead shrinks the living list with each death, and once the list is empty
 * SegmentCompleted raises its event. The full list stays as gathered, while the living list
 * decides completion. References to enemies can become empty at any time, so each loop tests them
 * before use.
 */
#include "game/world/segments/LevelSegment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/publisher/LogTool.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/SegmentStartPosition.h"

void LevelSegment::Fields(eng::FieldVisitor& v) {
  v("_startPositions", _startPositions);
}

void LevelSegment::ValidateContent(eng::ContentIssues& issues) {
  if (_startPositions.empty())
    issues.Report("_startPositions", "a segment needs at least one start position");
  for (size_t i = 0; i < _startPositions.size(); ++i)
    if (!_startPositions[i])
      issues.Report("_startPositions/" + std::to_string(i), "expected a start position, found none");
}

namespace {
Camera2DTargets* CameraTargets() {
  Camera2D* camera = Camera2D::script();
  return camera ? camera->targets.Get() : nullptr;
}
}  // namespace

void LevelSegment::OnStart() {
  LogTool::Log("LevelSegment.OnStart();", __FILE__, "OnStart");
  _enemies.clear();
  for (AITemplate* enemy : gameObject().GetComponentsInChildren<AITemplate>(false))
    _enemies.emplace_back(enemy);
  _livingEnemies.clear();
  Camera2DTargets* targets = CameraTargets();
  for (const eng::Ref<AITemplate>& ref : _enemies) {
    AITemplate* enemy = ref.Get();
    if (!enemy) continue;
    _livingEnemies.push_back(ref);
    // The link back to this segment is set before the death handler is added and before the enemy
    // leaves the hierarchy.
    enemy->segment.Reset(this);
    if (targets) targets->SetTarget(&enemy->gameObject(), false);
    enemy->OnDead.Add(this, &LevelSegment::OnEnemyDead);
  }
  // Detaching comes last because the gathering above searches the objects below this one.
  MoveEnemiesToRoot();
}

void LevelSegment::MoveEnemiesToRoot() {
  LogTool::Log("LevelSegment.MoveEnemiesToRoot();", __FILE__, "MoveEnemiesToRoot");
  for (const eng::Ref<AITemplate>& ref : _enemies)
    if (AITemplate* enemy = ref.Get()) enemy->transform().SetParent(nullptr, true);
}

void LevelSegment::OnEnemyDead(Creature* creature, eng::Vec2) {
  LogTool::Log("LevelSegment.OnEnemyDead();", __FILE__, "OnEnemyDead");
  // The test for a null creature matters: the reference of a destroyed enemy also yields null, so
  // a null creature would otherwise match it.
  auto living = std::find_if(_livingEnemies.begin(), _livingEnemies.end(),
                             [&](const eng::Ref<AITemplate>& e) { return creature && e.Get() == creature; });
  if (living == _livingEnemies.end()) return;
  creature->OnDead.Remove(this, &LevelSegment::OnEnemyDead);
  if (Camera2DTargets* targets = CameraTargets()) targets->RemoveTarget(&creature->gameObject());
  EnemyCleared(creature);
  // A handler of EnemyCleared may have changed the list: find the enemy again before removing it.
  living = std::find_if(_livingEnemies.begin(), _livingEnemies.end(),
                        [&](const eng::Ref<AITemplate>& e) { return e.Get() == creature; });
  if (living != _livingEnemies.end()) _livingEnemies.erase(living);
  // Enemies destroyed without dying can no longer die: they do not hold the segment open.
  std::erase_if(_livingEnemies, [](const eng::Ref<AITemplate>& e) { return !e; });
  // If A was destroyed earlier and B dies now, B is erased, the sweep drops A's empty reference,
  // and the segment completes. This test runs only on a death, so a segment that gathered no
  // enemies is not completed from here.
  if (_livingEnemies.empty()) SegmentCompleted();
}

void LevelSegment::SegmentCompleted() {
  if (_wasCompleted) return;
  // Set before the event is raised, so a handler that calls back into this method returns at once.
  _wasCompleted = true;
  LogTool::Log("SegmentCompleted", __FILE__, "SegmentCompleted");
  Completed();
}

SegmentStartPosition* LevelSegment::GetFirstStartPosition() const {
  // Only the first entry counts: if it is empty, the result is nullptr even when later entries are
  // set.
  SegmentStartPosition* first = _startPositions.empty() ? nullptr : _startPositions.front().Get();
  if (!first)
    eng::Debug::LogError("LevelSegment " + gameObject().name +
                         " has no start position: add one to its template");
  return first;
}

void LevelSegment::OnDestroy() {
  // The enemies sit at the scene root and can outlive this segment, so their handlers must go or a
  // later death would call into a destroyed object. Enemies that died already lost theirs in
  // OnEnemyDead.
  for (const eng::Ref<AITemplate>& ref : _livingEnemies)
    if (AITemplate* enemy = ref.Get()) enemy->OnDead.Remove(this, &LevelSegment::OnEnemyDead);
  Destroyed(this);
}

/*
 * OnStart sets up the player and the camera targets, then subscribes EnemyDied to the enemies
 * still living. From there the fight is driven by their death events, and OnDestroy takes the
 * subscriptions back so that no enemy calls a destroyed fight.
 */
#include "game/world/ArenaFight.h"

#include "engine/core/GameObject.h"
#include "game/fighters/AITemplate.h"
#include "game/fighters/Player.h"
#include "game/fighters/PlayerController.h"
#include "game/world/Camera2D.h"
#include "game/world/Camera2DTargets.h"

namespace {
Camera2DTargets* CameraTargets() {
  // Looked up afresh on each call, so an enemy dying after the camera has gone finds nullptr
  // instead of a stale pointer.
  Camera2D* camera = Camera2D::script();
  return camera ? camera->targets.Get() : nullptr;
}
}  // namespace

void ArenaFight::Fields(eng::FieldVisitor& v) {
  v("_playerSpawn", _playerSpawn);
  v("_enemies", _enemies);
}

void ArenaFight::OnStart() {
  Camera2DTargets* targets = CameraTargets();
  PlayerController* controller = PlayerController::script();
  if (Player* player = controller ? controller->GetPlayer() : nullptr) {
    if (const eng::GameObject* spawn = _playerSpawn.Get())
      player->Resurect(spawn->transform().position2(), 0);
    if (targets) targets->SetTarget(&player->gameObject(), true);
  }
  for (AITemplate* enemy : LivingEnemies()) {
    if (targets) targets->SetTarget(&enemy->gameObject(), false);
    enemy->OnDead.Add(this, &ArenaFight::EnemyDied);
  }
}

void ArenaFight::OnDestroy() {
  // Covers the whole list, including enemies already unsubscribed by EnemyDied or dead at the
  // start.
  for (auto& enemy : _enemies)
    if (AITemplate* e = enemy.Get()) e->OnDead.Remove(this, &ArenaFight::EnemyDied);
}

std::vector<AITemplate*> ArenaFight::LivingEnemies() const {
  std::vector<AITemplate*> out;
  for (const auto& enemy : _enemies)
    if (AITemplate* e = enemy.Get(); e && !e->HasDied()) out.push_back(e);
  return out;
}

void ArenaFight::EnemyDied(Creature* creature, eng::Vec2) {
  // Once removed, a further OnDead from the same creature no longer reaches this fight.
  creature->OnDead.Remove(this, &ArenaFight::EnemyDied);
  if (Camera2DTargets* targets = CameraTargets()) targets->RemoveTarget(&creature->gameObject());
}

/*
 * Runs a streamed fight as a chain of events: StartWorld fills the island randomizer, the creator
 * announces a segment, its completion starts a delayed request for the next, and an empty queue
 * restarts the world. `_followed` holds the one segment whose events are heard, so each new
 * segment first unhooks the old one. Without a segment creator, just the start hook's player,
 * camera and enemy setup applies. Waits run as routines on this component, and what they need is
 * looked up again after the wait.
 */
#include "game/world/segments/ArenaFight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/LevelRandomizerIslandMode.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/SegmentStartPosition.h"
#include "game/world/props/VenueAssetsManager.h"
#include "game/world/segments/World.h"

namespace {
Camera2DTargets* CameraTargets() {
  Camera2D* camera = Camera2D::script();
  return camera ? camera->targets.Get() : nullptr;
}
Player* ThePlayer() {
  PlayerController* controller = PlayerController::script();
  return controller ? controller->GetPlayer() : nullptr;
}
}  // namespace

void ArenaFight::Fields(eng::FieldVisitor& v) {
  v("_playerSpawn", _playerSpawn);
  v("_enemies", _enemies);
  v("_segmentCreator", _segmentCreator);
  v("_world", _world);
  v("_seed", _seed);
  v("_levelsBeforeBoss", _levelsBeforeBoss);
  v("_nextSegmentDelay", _nextSegmentDelay);
  v("_deadEnemyLifetime", _deadEnemyLifetime);
  v("_reviveDelay", _reviveDelay);
}

void ArenaFight::OnStart() {
  Camera2DTargets* targets = CameraTargets();
  if (Player* player = ThePlayer()) {
    if (const eng::GameObject* spawn = _playerSpawn.Get())
      player->Resurect(spawn->transform().position2(), 0);
    if (targets) targets->SetTarget(&player->gameObject(), true);
  }
  // Enemies already dead at the start get neither a camera target nor a handler, as their death
  // has passed and would not be heard.
  for (const auto& ref : _enemies) {
    AITemplate* enemy = ref.Get();
    if (!enemy || enemy->HasDied()) continue;
    if (targets) targets->SetTarget(&enemy->gameObject(), false);
    enemy->OnDead.Add(this, &ArenaFight::EnemyDied);
  }
  if (SegmentCreator* creator = _segmentCreator.Get()) {
    // Hooked up before StartWorld, so the handler is in place before the run has any segment to
    // hand out.
    creator->SegmentCreated.Add(this, &ArenaFight::SegmentCreated);
    if (Player* player = ThePlayer()) {
      // Remembers the very player subscribed to, so OnDestroy unhooks that one even if the
      // controller has another by then. Deaths are followed just in a streamed run; in a lone
      // arena the player is not revived.
      _player.Reset(player);
      player->OnDead.Add(this, &ArenaFight::PlayerDied);
    }
    StartWorld(_seed);
  }
}

void ArenaFight::OnDestroy() {
  for (auto& enemy : _enemies)
    if (AITemplate* e = enemy.Get()) e->OnDead.Remove(this, &ArenaFight::EnemyDied);
  if (SegmentCreator* creator = _segmentCreator.Get())
    creator->SegmentCreated.Remove(this, &ArenaFight::SegmentCreated);
  if (LevelSegment* segment = _followed.Get()) {
    segment->Completed.Remove(this, &ArenaFight::SegmentCompleted);
    segment->EnemyCleared.Remove(this, &ArenaFight::SegmentEnemyCleared);
  }
  if (Creature* player = _player.Get()) player->OnDead.Remove(this, &ArenaFight::PlayerDied);
}

// Once a segment is followed, its own list replaces `_enemies` entirely, even when that list is
// empty.
std::vector<AITemplate*> ArenaFight::LivingEnemies() const {
  std::vector<AITemplate*> out;
  if (const LevelSegment* segment = _followed.Get()) {
    for (const auto& enemy : segment->GetLivingEnemies())
      if (AITemplate* e = enemy.Get()) out.push_back(e);
    return out;
  }
  for (const auto& enemy : _enemies)
    if (AITemplate* e = enemy.Get(); e && !e->HasDied()) out.push_back(e);
  return out;
}

// Unhooks itself on the first death, so a later death of the same creature does not come back
// here.
void ArenaFight::EnemyDied(Creature* creature, eng::Vec2) {
  creature->OnDead.Remove(this, &ArenaFight::EnemyDied);
  if (Camera2DTargets* targets = CameraTargets()) targets->RemoveTarget(&creature->gameObject());
}

void ArenaFight::StartWorld(int seed) {
  // Recorded before the checks, so CurrentSeed reports the requested seed even when the run could
  // not be set.
  _currentSeed = seed;
  SegmentCreator* creator = _segmentCreator.Get();
  // Another kind of randomizer fails this cast and ends in the warning, leaving the creator's
  // randomizer as it was.
  auto* island = creator ? dynamic_cast<LevelRandomizerIslandMode*>(creator->levelRandomizer.Get()) : nullptr;
  if (!island || !_world) {
    eng::Debug::LogWarning(
        "ArenaFight: the run needs an island randomizer on the segment creator and a world");
    return;
  }
  island->SetWorld(_world, seed, _levelsBeforeBoss);
}

void ArenaFight::SegmentCreated(LevelSegment* segment) {
  // The old segment is unhooked first; otherwise its late completion would be counted and request
  // one more segment.
  if (LevelSegment* old = _followed.Get()) {
    old->Completed.Remove(this, &ArenaFight::SegmentCompleted);
    old->EnemyCleared.Remove(this, &ArenaFight::SegmentEnemyCleared);
  }
  _followed.Reset(segment);
  // With no new segment nothing is followed, and a pending revive then finds no place to bring the
  // player to.
  if (!segment) return;
  segment->Completed.Add(this, &ArenaFight::SegmentCompleted);
  segment->EnemyCleared.Add(this, &ArenaFight::SegmentEnemyCleared);
  if (VenueAssetsManager* venue = VenueAssetsManager::script(); venue && segment->data)
    venue->SetVenue(segment->data->GetVenue());
  BringPlayerToStart(*segment);
}

// Serves both a new segment and a revive. A segment without a start position leaves the player
// where and as it is, but the camera is still set up again.
void ArenaFight::BringPlayerToStart(const LevelSegment& segment) {
  Player* player = ThePlayer();
  if (!player) return;
  const auto& starts = segment.GetStartPositions();
  if (const SegmentStartPosition* start = starts.empty() ? nullptr : starts.front().Get())
    player->Resurect(start->transform().position2(), 0);
  if (Camera2DTargets* targets = CameraTargets()) {
    // Making the player the sole target drops the enemies too, so the living ones are added back;
    // on a revive nobody else in this class does that.
    targets->SetTarget(&player->gameObject(), true);
    for (const auto& enemy : segment.GetLivingEnemies())
      if (enemy) targets->SetTarget(&enemy->gameObject(), false);
  }
}

void ArenaFight::PlayerDied(Creature*, eng::Vec2) {
  // A negative delay turns reviving off; zero revives without a wait.
  if (_reviveDelay >= 0) StartRoutine(ReviveAfter(_reviveDelay));
}

eng::Routine ArenaFight::ReviveAfter(float delay) {
  if (delay > 0) co_await eng::WaitSeconds(delay);
  // Reads the followed segment after the wait: if the next segment arrived meanwhile, the player
  // comes back at that one's start, not where it died.
  if (const LevelSegment* segment = _followed.Get()) BringPlayerToStart(*segment);
}

void ArenaFight::SegmentEnemyCleared(Creature* creature) {
  // A negative lifetime leaves the dead enemies in the scene.
  if (creature && _deadEnemyLifetime >= 0) eng::Destroy(&creature->gameObject(), _deadEnemyLifetime);
}

void ArenaFight::SegmentCompleted() {
  // Counted at once, before the delay, so CompletedSegments is already up to date while the next
  // segment is pending.
  ++_completedSegments;
  StartRoutine(NextSegmentAfter(_nextSegmentDelay));
}

eng::Routine ArenaFight::NextSegmentAfter(float delay) {
  if (delay > 0) co_await eng::WaitSeconds(delay);
  CreateNextSegment();
}

void ArenaFight::CreateNextSegment() {
  SegmentCreator* creator = _segmentCreator.Get();
  if (!creator) return;
  // An empty queue marks the end of the world's run. The new run is set before the flush, so
  // descriptions drawn from here on come from it. Seed 1 is followed by 2, while 2147483647
  // repeats itself because adding one would overflow the int.
  if (creator->GetNextSegments().empty()) {
    // The world's run is over: the next world of this stand-in is the same world, one seed on.
    StartWorld(_currentSeed + (_currentSeed < 2147483647 ? 1 : 0));
    creator->Flush();
  }
  creator->CreateSegment();
}

/*
 * Turns game events into finished tutorial lessons. On activation a step subscribes to the event
 * it waits for, and where that event belongs to an object in the scene, adds the object to the
 * camera's targets; the timed step runs a countdown routine instead. Handlers and countdown end in
 * StepCompleted, and the subscription is taken back by DeactivateStep or, for the box and the
 * chest, by the handler itself. RulesHowToPlay deactivates its steps once before activating the
 * first, so DeactivateStep has to work on a step not yet activated.
 */
#include "game/modes/tutorial/HowToPlaySteps.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/enemies/AIChest.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleUtils.h"
#include "game/sound/RandomSound.h"
#include "game/ui/animation/UIShowHideAnimation.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DOffsetZoom.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/hazards/DestructibleBox.h"
#include "game/world/pickups/Collectable.h"

namespace {
Camera2DTargets* Targets() {
  Camera2D* camera = Camera2D::script();
  return camera ? camera->targets.Get() : nullptr;
}
// The false keeps the targets already set, so the object joins the player in the camera's view;
// the rules pass true to make the player the sole target.
void AddTarget(eng::GameObject& target) {
  if (Camera2DTargets* t = Targets()) t->SetTarget(&target, false);
}
void RemoveTarget(const eng::GameObject& target) {
  if (Camera2DTargets* t = Targets()) t->RemoveTarget(&target);
}
// The count clip (stopping the others) and the count sound, each when set.
void PlayCount(eng::Animation* clip, RandomSound* sound) {
  if (clip) {
    clip->Stop();
    clip->Play();
  }
  if (sound) sound->Play();
}
// Ignores an index without a circle, so a step may have fewer circles than counts: only the colour
// change is left out.
void MarkCircle(const std::vector<eng::Ref<eng::Image>>& circles, int index, eng::Color color) {
  if (index < 0 || static_cast<size_t>(index) >= circles.size()) return;
  if (eng::Image* circle = circles[static_cast<size_t>(index)].Get()) circle->SetColor(color);
}
}  // namespace

// --- push ---

void HowToPlayPush::Fields(eng::FieldVisitor& v) { v("_enemy", _enemy); }

void HowToPlayPush::ActivateStep() {
  HowToPlayStep::ActivateStep();
  Creature* enemy = _enemy.Get();
  if (!enemy) return;
  enemy->gameObject().SetActive(true);
  // From here the enemy sits at the scene root; DeactivateStep doesn't put it back under its old
  // parent.
  enemy->transform().SetParent(nullptr, true);
  enemy->OnDead.Add(this, &HowToPlayPush::OnEnemyDead);
  AddTarget(enemy->gameObject());
}

void HowToPlayPush::DeactivateStep() {
  HowToPlayStep::DeactivateStep();
  if (Creature* enemy = _enemy.Get()) {
    RemoveTarget(enemy->gameObject());
    enemy->OnDead.Remove(this, &HowToPlayPush::OnEnemyDead);
  }
}

// --- counted moves ---

void HowToPlaySwipe::Fields(eng::FieldVisitor& v) {
  v("_requiredMoves", _requiredMoves);
  v("_circles", _circles);
  v("_circleFinishColor", _circleFinishColor);
  v("_countAnination", _countAnination);
  v("_soundCount", _soundCount);
}

// The one point where the plain and the power move step differ. CountMove is both added and
// removed through this call, so an override must return the same event each time for the same
// movement.
eng::Event<>* HowToPlaySwipe::WatchedEvent(ArrowMovement& movement) { return &movement.Move; }
eng::Event<>* HowToPlaySwipePowermove::WatchedEvent(ArrowMovement& movement) { return &movement.PowerMove; }

void HowToPlaySwipe::ActivateStep() {
  HowToPlayStep::ActivateStep();
  Player* player = GetPlayer();
  ArrowMovement* movement = player ? player->movement.Get() : nullptr;
  if (!movement) return;
  // Remembers the object subscribed to, so DeactivateStep removes the handler from that one even
  // if the player has another movement by then.
  _watched.Reset(movement);
  WatchedEvent(*movement)->Add(this, &HowToPlaySwipe::CountMove);
}

void HowToPlaySwipe::DeactivateStep() {
  HowToPlayStep::DeactivateStep();
  if (ArrowMovement* movement = _watched.Get()) WatchedEvent(*movement)->Remove(this, &HowToPlaySwipe::CountMove);
}

// `_moves` holds the count before this move. With `_requiredMoves` 3, the calls at 0, 1 and 2
// colour circles 0, 1 and 2, and the one at 2 also completes the step; a fourth move only plays
// the count clip and sound.
void HowToPlaySwipe::CountMove() {
  if (_moves <= _requiredMoves - 1) MarkCircle(_circles, _moves, _circleFinishColor);
  PlayCount(_countAnination.Get(), _soundCount.Get());
  // Testing for equality completes the step once: moves made while the delayed Completed is still
  // pending are past the mark.
  if (_moves + 1 == _requiredMoves) StepCompleted();
  if (_moves < 1000000) _moves += 1;
}

// --- timed ---

void HowToPlayTimed::Fields(eng::FieldVisitor& v) {
  v("_time", _time);
  v("_circleImage", _circleImage);
  v("_waterMat", _waterMat);
  v("_worldBorder", _worldBorder);
  v("_targetColor", _targetColor);
  v("_targetColorBorder", _targetColorBorder);
  v("_camera", _camera);
}

// Each original value is saved just before it is overwritten, for Countdown to put back at its
// end. A second activation before that would save the lesson's values as the originals.
void HowToPlayTimed::ActivateStep() {
  HowToPlayStep::ActivateStep();
  if (Camera2DOffsetZoom* zoom = _camera.Get()) {
    _cameraZoom = zoom->offset;
    zoom->offset = 15;
  }
  if (eng::MeshRenderer* water = _waterMat.Get()) {
    _normalColor = water->color;
    water->color = _targetColor;
  }
  if (eng::MeshRenderer* border = _worldBorder.Get()) {
    _normalColorBorder = border->color;
    border->color = _targetColorBorder;
  }
  StartRoutine(Countdown(_time));
}

void HowToPlayTimed::DeactivateStep() {
  StopAllRoutines();
  HowToPlayStep::DeactivateStep();
}

// Counts `remaining` down to end the step and `_fillTimer` up to fill the circle. With a `_time`
// of 3, the fill after 1.5 s is 1.5 / 3 = 0.5. The last frame can carry the sum slightly past the
// full time.
eng::Routine HowToPlayTimed::Countdown(float remaining) {
  // Engine frame time, so the countdown runs on while the game is paused.
  while (remaining > 0) {
    const float dt = eng::Time::deltaTime();
    remaining -= dt;
    _fillTimer += dt;
    // `_startTime` is copied from `_time` in OnStart; at zero the circle shows full, which avoids
    // dividing by zero.
    if (eng::Image* circle = _circleImage.Get()) circle->SetFillAmount(_startTime > 0 ? _fillTimer / _startTime : 1);
    co_await eng::NextFrame();
  }
  if (Camera2DOffsetZoom* zoom = _camera.Get()) zoom->offset = _cameraZoom;
  if (eng::MeshRenderer* water = _waterMat.Get()) water->color = _normalColor;
  if (eng::MeshRenderer* border = _worldBorder.Get()) border->color = _normalColorBorder;
  StepCompleted();
}

// --- coins ---

void HowToPlayCoins::Fields(eng::FieldVisitor& v) {
  v("_coins", _coins);
  v("_circles", _circles);
  v("_circleFinishColor", _circleFinishColor);
  v("_countAnination", _countAnination);
  v("_soundCount", _soundCount);
  v("_coinUI", _coinUI);
}

void HowToPlayCoins::ActivateStep() {
  HowToPlayStep::ActivateStep();
  for (auto& coin : _coins) {
    if (!coin) continue;
    coin->onCollected.Add(this, &HowToPlayCoins::OnCoin);
    AddTarget(coin->gameObject());
  }
}

void HowToPlayCoins::DeactivateStep() {
  HowToPlayStep::DeactivateStep();
  for (auto& coin : _coins) {
    if (!coin) continue;
    coin->onCollected.Remove(this, &HowToPlayCoins::OnCoin);
    RemoveTarget(coin->gameObject());
  }
}

void HowToPlayCoins::OnCoin(eng::GameObject*) {
  if (UIShowHideAnimation* ui = _coinUI.Get(); ui && !ui->IsShown()) ui->Show(false, 0);
  // The total is the length of the list, empty entries included, so it stays the same while coins
  // are collected. With 4 coins, the fourth call finds `_coinsCollected` at 3 and completes the
  // step.
  const int count = static_cast<int>(_coins.size());
  if (_coinsCollected <= count - 1) MarkCircle(_circles, _coinsCollected, _circleFinishColor);
  PlayCount(_countAnination.Get(), _soundCount.Get());
  if (_coinsCollected + 1 == count) StepCompleted();
  if (_coinsCollected < 1000000) _coinsCollected += 1;
}

// --- coin box ---

void HowToPlayCoinsBox::Fields(eng::FieldVisitor& v) {
  v("_coinBox", _coinBox);
  v("_coinUI", _coinUI);
}

void HowToPlayCoinsBox::ActivateStep() {
  HowToPlayStep::ActivateStep();
  if (DestructibleBox* box = _coinBox.Get()) {
    box->onCollected.Add(this, &HowToPlayCoinsBox::OnBoxBroken);
    AddTarget(box->gameObject());
  }
}

// Unsubscribes first, so the box finishes this step only once, and the camera lets go of it now
// rather than at deactivation.
void HowToPlayCoinsBox::OnBoxBroken() {
  if (DestructibleBox* box = _coinBox.Get()) {
    box->onCollected.Remove(this, &HowToPlayCoinsBox::OnBoxBroken);
    RemoveTarget(box->gameObject());
  }
  if (UIShowHideAnimation* ui = _coinUI.Get(); ui && !ui->IsShown()) ui->Show(false, 0);
  StepCompleted();
}

// --- boss ---

void HowToPlayBoss::Fields(eng::FieldVisitor& v) { v("_boss", _boss); }

// Unlike HowToPlayPush, this leaves the active state and parent of its creature alone.
void HowToPlayBoss::ActivateStep() {
  HowToPlayStep::ActivateStep();
  if (Creature* boss = _boss.Get()) {
    boss->OnDead.Add(this, &HowToPlayBoss::OnBossDead);
    AddTarget(boss->gameObject());
  }
}

void HowToPlayBoss::DeactivateStep() {
  HowToPlayStep::DeactivateStep();
  if (Creature* boss = _boss.Get()) {
    RemoveTarget(boss->gameObject());
    boss->OnDead.Remove(this, &HowToPlayBoss::OnBossDead);
  }
}

// --- chest reward ---

void HowToPlayCollectReward::Fields(eng::FieldVisitor& v) {
  v("_chest", _chest);
  v("_chestPushForceReceiver", _chestPushForceReceiver);
  v("_overlayBossReward", _overlayBossReward);
}

void HowToPlayCollectReward::ActivateStep() {
  HowToPlayStep::ActivateStep();
  if (PushForceReceiver* receiver = _chestPushForceReceiver.Get())
    receiver->ForceReceived.Add(this, &HowToPlayCollectReward::OnChestHit);
  if (AIChest* chest = _chest.Get()) AddTarget(chest->gameObject());
}

void HowToPlayCollectReward::StopListening() {
  if (PushForceReceiver* receiver = _chestPushForceReceiver.Get())
    receiver->ForceReceived.Remove(this, &HowToPlayCollectReward::OnChestHit);
}

// The base call runs DeactivateStep. After it, the subscriptions this class may still hold, on the
// chest's receiver and on an open overlay, are dropped so neither calls into a destroyed step.
void HowToPlayCollectReward::OnDestroy() {
  HowToPlayStep::OnDestroy();
  StopListening();
  if (Overlay* overlay = _overlay.Get()) overlay->Closed.Remove(this, &HowToPlayCollectReward::OnOverlayClosed);
}

void HowToPlayCollectReward::OnChestHit(float, eng::Vec2, float, float, eng::GameObject*) {
  StopListening();
  if (AIChest* chest = _chest.Get()) chest->Die();
  StartRoutine(OpenReward());
}

// Ends in one of two ways: an opened overlay whose Closed event completes the step later, or, when
// no Overlay can be had from the template, an error and completion at once, so the tutorial still
// goes on.
eng::Routine HowToPlayCollectReward::OpenReward() {
  co_await eng::WaitSeconds(0.4f);
  // RulesHowToPlay::NextStep reports numbers up to 6; number 7 is sent from here, before the
  // reward screen opens rather than when it closes.
  if (VindleUtils::isNewUser() && BrumloEvent::howToPlayFirstFlg()) {
    VindleAnalyticsManager::DesignEvent(32, std::string("guide"), std::string("guide"), std::string("complete7"));
    EventTool::LogEvent("guide7_complete");
  }
  eng::GameObject* copy = _overlayBossReward ? eng::Instantiate(*_overlayBossReward) : nullptr;
  Overlay* overlay = copy ? copy->GetComponent<Overlay>() : nullptr;
  if (!overlay) {
    eng::Debug::LogError("HowToPlayCollectReward on " + gameObject().name + ": the reward screen template has no Overlay");
    StepCompleted();
    co_return;
  }
  if (OverlayManager* manager = OverlayManager::script()) manager->AddOverlay(overlay, false);
  _overlay.Reset(overlay);
  ++_opened;
  overlay->Closed.Add(this, &HowToPlayCollectReward::OnOverlayClosed);
}

void HowToPlayCollectReward::OnOverlayClosed(Overlay* overlay) {
  if (overlay) overlay->Closed.Remove(this, &HowToPlayCollectReward::OnOverlayClosed);
  StepCompleted();
  if (AIChest* chest = _chest.Get()) RemoveTarget(chest->gameObject());
}

/*
 * Turns the first push on the chest into a delayed reward screen and holds back completion until
 * that screen closes. Control passes from the push handler through a routine to the close handler.
 * Because the class overrides SegmentCompleted to do nothing, the real completion is called by its
 * qualified base name. `_listening` and `_overlay` keep the objects actually subscribed to, so
 * teardown unhooks exactly those.
 */
#include "game/world/segments/ChestSegment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/fighters/enemies/AIChest.h"
#include "game/ui/overlays/Overlay.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/screens/OverlayBossReward.h"

void ChestSegment::Fields(eng::FieldVisitor& v) {
  v("chest", chest);
  v("chestPushForceReceiver", chestPushForceReceiver);
  v("overlayReward", overlayReward);
}

// Reports gaps without stopping play: lacking a receiver no hit is heard, lacking a chest the hit
// still leads to the reward, and lacking a screen the segment completes without one.
void ChestSegment::ValidateContent(eng::ContentIssues& issues) {
  LevelSegment::ValidateContent(issues);
  if (!chest) issues.Report("chest", "expected the chest creature of this segment; it is not set");
  if (!chestPushForceReceiver)
    issues.Report("chestPushForceReceiver", "expected the chest's push receiver; it is not set");
  if (!overlayReward) issues.Report("overlayReward", "expected the reward screen the chest opens; it is not set");
}

void ChestSegment::OnStart() {
  LevelSegment::OnStart();
  if (PushForceReceiver* receiver = chestPushForceReceiver.Get()) {
    receiver->ForceReceived.Add(this, &ChestSegment::OnChestHit);
    _listening.Reset(receiver);
  }
}

void ChestSegment::StopListening() {
  if (PushForceReceiver* receiver = _listening.Get()) receiver->ForceReceived.Remove(this, &ChestSegment::OnChestHit);
  _listening.Reset(nullptr);
}

void ChestSegment::OnChestHit(float, eng::Vec2, float, float, eng::GameObject*) {
  if (_hit) return;
  // Set before the chest dies, so a push raised during its death returns early instead of opening
  // a second screen.
  _hit = true;
  StopListening();
  if (AIChest* c = chest.Get()) c->Die();
  OpenOverlay();
}

void ChestSegment::OpenOverlay() {
  StartRoutine(RewardRoutine());
}

eng::Routine ChestSegment::RewardRoutine() {
  co_await eng::WaitSeconds(REWARD_DELAY);
  OverlayManager* overlays = OverlayManager::script();
  Overlay* screen = overlays && overlayReward ? overlays->CreateInstance(overlayReward.Get()) : nullptr;
  if (!screen) {
    // Nothing can show the reward: the run goes on rather than waiting for a screen that never comes.
    eng::Debug::LogWarning("ChestSegment: no reward screen could be opened; the segment completes without one");
    // The qualified call skips this class's empty override; a plain call would do nothing and the
    // run would stall.
    LevelSegment::SegmentCompleted();
    co_return;
  }
  _overlay.Reset(screen);
  // Subscribed before the screen is added, so even a close during AddOverlay is heard.
  screen->Closed.Add(this, &ChestSegment::OnOverlayClosed);
  overlays->AddOverlay(screen, false);
}

void ChestSegment::OnOverlayClosed(Overlay*) {
  if (Overlay* screen = _overlay.Get()) screen->Closed.Remove(this, &ChestSegment::OnOverlayClosed);
  LevelSegment::SegmentCompleted();
}

void ChestSegment::OnDestroy() {
  LevelSegment::OnDestroy();
  StopListening();
  // Covers destruction while the screen is still open: its later close must not call into a
  // destroyed segment.
  if (Overlay* screen = _overlay.Get()) screen->Closed.Remove(this, &ChestSegment::OnOverlayClosed);
}

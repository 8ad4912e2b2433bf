#pragma once
// The reward stop at the end of a world: a segment whose only enemy is a hopping treasure chest.
// The first push that reaches the chest breaks it open (the chest dies and is scored like any kill)
// and 0.4 s of game time later the reward screen opens; the segment completes only when that
// screen closes. Later pushes do nothing; a segment destroyed before the screen closes never
// completes and leaves no handler on the screen.
#include "engine/core/Routine.h"
#include "game/world/segments/LevelSegment.h"

class AIChest;
class Overlay;
class OverlayBossReward;
class PushForceReceiver;
namespace eng {
class GameObject;
}

class ChestSegment : public LevelSegment {
  ENG_TYPE(ChestSegment, LevelSegment)

  static constexpr float REWARD_DELAY = 0.4f;

  eng::Ref<AIChest> chest;
  eng::Ref<PushForceReceiver> chestPushForceReceiver;
  eng::Ref<OverlayBossReward> overlayReward;

  void Fields(eng::FieldVisitor& v);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void OnDestroy() override;
  // The chest's death does not complete this segment: the reward screen's closing does.
  void SegmentCompleted() override {}

  void OnChestHit(float angle, eng::Vec2 velocity, float force, float forceRatio, eng::GameObject* other);
  void OpenOverlay();
  void OnOverlayClosed(Overlay* overlay);
  Overlay* GetOverlay() const { return _overlay.Get(); }
  bool WasHit() const { return _hit; }

 private:
  eng::Routine RewardRoutine();
  void StopListening();
  eng::Ref<Overlay> _overlay;
  eng::Ref<PushForceReceiver> _listening;
  bool _hit = false;
};

#pragma once
// The kinds of tutorial step. Each calls the base activate / deactivate first.
//   HowToPlayPush: the dummy dies.            HowToPlaySwipe: `_requiredMoves` pushes.
//   HowToPlaySwipePowermove: power moves.     HowToPlayTimed: `_time` seconds of engine time.
//   HowToPlayCoins: every coin collected.     HowToPlayCoinsBox: the box breaks.
//   HowToPlayBoss: the boss dies.             HowToPlayCollectReward: the reward screen closes.
// Counters are never reset: a step the player restarts after dying keeps its progress.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/tutorial/HowToPlayStep.h"

namespace eng {
class Image;
class MeshRenderer;
}  // namespace eng
class AIChest;
class ArrowMovement;
class Camera2DOffsetZoom;
class Collectable;
class Creature;
class DestructibleBox;
class Overlay;
class PushForceReceiver;
class UIShowHideAnimation;

class HowToPlayPush : public HowToPlayStep {
  ENG_TYPE(HowToPlayPush, HowToPlayStep)
  eng::Ref<Creature> _enemy;
  void Fields(eng::FieldVisitor& v);
  void ActivateStep() override;
  void DeactivateStep() override;

 private:
  void OnEnemyDead(Creature*, eng::Vec2) { StepCompleted(); }
};

// A counted move: the circle of each move takes the finish colour, the count clip and sound play;
// the move that reaches `_requiredMoves` completes the step, later ones only count.
class HowToPlaySwipe : public HowToPlayStep {
  ENG_TYPE(HowToPlaySwipe, HowToPlayStep)
  int _moves = 0;
  int _requiredMoves = 3;
  std::vector<eng::Ref<eng::Image>> _circles;
  eng::Color _circleFinishColor = eng::Color::White();
  eng::Ref<eng::Animation> _countAnination;
  eng::Ref<RandomSound> _soundCount;
  void Fields(eng::FieldVisitor& v);
  void ActivateStep() override;
  void DeactivateStep() override;

 protected:
  virtual eng::Event<>* WatchedEvent(ArrowMovement& movement);
  void CountMove();

 private:
  eng::Ref<ArrowMovement> _watched;
};

class HowToPlaySwipePowermove : public HowToPlaySwipe {
  ENG_TYPE(HowToPlaySwipePowermove, HowToPlaySwipe)

 protected:
  eng::Event<>* WatchedEvent(ArrowMovement& movement) override;
};

class HowToPlayTimed : public HowToPlayStep {
  ENG_TYPE(HowToPlayTimed, HowToPlayStep)
  float _time = 3;
  float _startTime = 0;
  float _fillTimer = 0;
  eng::Ref<eng::Image> _circleImage;
  eng::Ref<eng::MeshRenderer> _waterMat;
  eng::Ref<eng::MeshRenderer> _worldBorder;
  eng::Color _targetColor = eng::Color::White();
  eng::Color _targetColorBorder = eng::Color::White();
  eng::Color _normalColor = eng::Color::White();
  eng::Color _normalColorBorder = eng::Color::White();
  eng::Ref<Camera2DOffsetZoom> _camera;
  float _cameraZoom = 0;
  void Fields(eng::FieldVisitor& v);
  void OnStart() override { _startTime = _time; }
  void ActivateStep() override;
  void DeactivateStep() override;

 private:
  eng::Routine Countdown(float remaining);
};

class HowToPlayCoins : public HowToPlayStep {
  ENG_TYPE(HowToPlayCoins, HowToPlayStep)
  std::vector<eng::Ref<Collectable>> _coins;
  int _coinsCollected = 0;
  std::vector<eng::Ref<eng::Image>> _circles;
  eng::Color _circleFinishColor = eng::Color::White();
  eng::Ref<eng::Animation> _countAnination;
  eng::Ref<RandomSound> _soundCount;
  eng::Ref<UIShowHideAnimation> _coinUI;
  void Fields(eng::FieldVisitor& v);
  void ActivateStep() override;
  void DeactivateStep() override;

 private:
  void OnCoin(eng::GameObject*);
};

class HowToPlayCoinsBox : public HowToPlayStep {
  ENG_TYPE(HowToPlayCoinsBox, HowToPlayStep)
  eng::Ref<DestructibleBox> _coinBox;
  eng::Ref<UIShowHideAnimation> _coinUI;
  void Fields(eng::FieldVisitor& v);
  void ActivateStep() override;

 private:
  void OnBoxBroken();
};

class HowToPlayBoss : public HowToPlayStep {
  ENG_TYPE(HowToPlayBoss, HowToPlayStep)
  eng::Ref<Creature> _boss;
  void Fields(eng::FieldVisitor& v);
  void ActivateStep() override;
  void DeactivateStep() override;

 private:
  void OnBossDead(Creature*, eng::Vec2) { StepCompleted(); }
};

// Only the first push on the chest counts: the step stops listening to the chest at once, so the
// reward screen opens (and claims) once however often the dead chest is pushed again.
class HowToPlayCollectReward : public HowToPlayStep {
  ENG_TYPE(HowToPlayCollectReward, HowToPlayStep)
  eng::Ref<AIChest> _chest;
  eng::Ref<PushForceReceiver> _chestPushForceReceiver;
  eng::Ref<eng::GameObject> _overlayBossReward;
  void Fields(eng::FieldVisitor& v);
  void ActivateStep() override;
  void OnDestroy() override;
  Overlay* OpenedOverlay() const { return _overlay.Get(); }
  int RewardScreensOpened() const { return _opened; }

 private:
  void OnChestHit(float, eng::Vec2, float, float, eng::GameObject*);
  void OnOverlayClosed(Overlay*);
  void StopListening();
  eng::Routine OpenReward();

  eng::Ref<Overlay> _overlay;
  int _opened = 0;
};

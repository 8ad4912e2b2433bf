#pragma once
// The player's push control. While an aimed move is held it charges the power move (0.5 s of held,
// pause-aware time for a full charge, when the power punch upgrade is available) and shows the aim
// marker two units from the fighter; the frame after the release it pushes the body in the aimed
// direction: harder against the current motion, weaker with lost life, doubled with a stronger hit
// multiplier when the charge was full.
//
// The aim comes from the control scheme in `controls` (set before the fighter starts): its
// MoveStarted begins a hold, its Move releases it, and its GetAngle is the aim, read every frame.
// Without a scheme, BeginMove / ReleaseMove and SetAimAngle drive the same steps directly.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighters/body/IDeath.h"
#include "game/fighters/effects/IPoison.h"
#include "game/framework/pause/Pauseable.h"

class CharacterUpgrades;
class Controls;
class CountedObject;
class Creature;
class PowerPunchEffect;
class PushForce;
class RandomSound;
class Stat;

namespace eng {
class Animation;
class GameObject;
class Rigidbody2D;
}  // namespace eng

class ArrowMovement : public Pauseable, public IPoison, public IDeath {
  ENG_TYPE(ArrowMovement, Pauseable)

  static constexpr float TIME_TO_EXECUTE_POWER_MOVE = 0.5f;
  static constexpr float POISON_GRAVITY_FACTOR = -0.6f;
  static constexpr float QUICK_PUSH_TIME = 0.5f;  // a push this soon after the previous one flashes

  eng::Event<> Move;
  eng::Event<> PowerMoveStartCharge;
  eng::Event<> PowerMoveDoneCharge;
  eng::Event<> PowerMove;
  eng::Event<> PowerMoveRatioChange;

  eng::Ref<Controls> controls;
  eng::Ref<eng::GameObject> _marker;
  eng::Ref<Creature> _creature;
  eng::Ref<eng::Animation> _directHit;
  eng::Ref<RandomSound> _soundCharge;              // played on every push; may be empty
  eng::Ref<PowerPunchEffect> _powerPunchEffect;    // flashed when pushes follow quickly; may be empty
  eng::Ref<PushForce> _pushForce;
  CountedObject* enemyLevel = nullptr;
  CharacterUpgrades* upgrades = nullptr;
  Stat* _moves = nullptr;
  // Releases still to come that push nothing.
  int inputsToIgnore = 0;
  // The scheme kind decides the marker's look: a swipe hides it between holds.
  bool swipeMarker = true;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;

  // The scheme's signals: a hold began (ignored while every pause layer is paused) / was released.
  void BeginMove();
  void ReleaseMove();
  // The aiming direction in degrees (0 = +x, counter-clockwise); overwritten every frame while a
  // scheme is attached.
  void SetAimAngle(float degrees) { _aimAngle = degrees; }
  float GetAimAngle() const { return _aimAngle; }
  eng::Vec2 GetAimForce() const;

  float GetPowerMoveRatio() const { return _powerMoveRatio; }
  bool WasLastMovePowerMove() const { return _wasLastMovePowerMove; }
  bool IsHeld() const { return _isDown; }
  // Drops the hold, the pending release and the charge.
  void Reset();
  void Died(Creature* creature, eng::Vec2 pos) override;

  // Poison turns gravity to -0.6 of what it found; its removal restores exactly what it found.
  // Nested poisons change nothing more.
  void ApplyPoison() override;
  void RemovePoison() override;

 private:
  void SetPowerMoveTime(float t);
  void ApplyMoveForce(eng::Vec2 f);
  bool FighterDead() const;
  eng::Rigidbody2D* Body() const;

  float _aimAngle = 0;
  float _previousMoveTime = -1000;
  float _downTime = 0;
  bool _isDown = false;
  bool _wasPressed = false;
  bool _wasMarkerScaledAnimatedIn = false;
  float _oldPowerMoveRatio = 0;
  float _powerMoveRatio = 0;
  bool _usePowerMove = false;
  bool _wasLastMovePowerMove = false;
  int _poisonDepth = 0;
  float _gravityBeforePoison = 1;
};

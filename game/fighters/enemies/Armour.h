#pragma once
// A boss's armour: parts broken off one at a time by the pushes its receiver reports. A single push
// above `_breakInOneHitForce` breaks the front part at once; weaker pushes are summed and break one
// when the sum passes `_breakForceCollected`. For 0.25 s of pause-aware time after a break every
// push is ignored (not summed). ArmourChanged follows every break; ArmourGone follows the break of
// the last part, once. An armour that starts with no parts is never gone.
//
// When destroyed it destroys every part it started with that still exists: broken parts no longer
// hang below the boss, so they would otherwise outlive it.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighters/enemies/ArmourPart.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/framework/pause/Pauseable.h"

class Armour : public Pauseable, public eng::ContentValidated {
  ENG_TYPE(Armour, Pauseable)

  static constexpr float HIT_COOLDOWN = 0.25f;

  eng::Event<> ArmourGone;
  eng::Event<> ArmourChanged;
  eng::Ref<PushForceReceiver> pushForceReceiver;
  std::vector<eng::Ref<ArmourPart>> parts;  // still attached, broken off from the front
  float _breakForceCollected = 1800;
  float _breakInOneHitForce = 1000;

  void Fields(eng::FieldVisitor& v) {
    v("pushForceReceiver", pushForceReceiver);
    v("parts", parts);
    v("_breakForceCollected", _breakForceCollected);
    v("_breakInOneHitForce", _breakInOneHitForce);
  }

  void OnStart() override;
  void OnDestroy() override;
  void UpdateWithPause() override;
  void ValidateContent(eng::ContentIssues& issues) override;

  // The receiver's push report (angle, velocity, force, forceRatio, pusher).
  void ForceReceived(float angle, eng::Vec2 velocity, float force, float forceRatio, eng::GameObject* other);
  bool HasArmour() const { return _partsLeft > 0; }
  // Parts left over parts at start; 0 for an armour that started with none.
  float Ratio() const;
  int PartsLeft() const { return _partsLeft; }
  int PartsAtStart() const { return _partsStarts; }
  float CollectedForce() const { return _collectedForce; }

 private:
  std::vector<eng::Ref<ArmourPart>> _originalParts;
  eng::Ref<PushForceReceiver> _subscribed;
  int _partsLeft = 0;
  int _partsStarts = 0;
  float _timeSinceLastHit = 3.4e38f;
  float _collectedForce = 0;
};

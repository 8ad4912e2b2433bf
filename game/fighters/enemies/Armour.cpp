/*
 * Converts reported pushes into broken parts. Start fixes the part count and subscribes to the
 * receiver; each accepted push then either adds to a running sum or breaks the front part and
 * raises the events. The pause-aware update only advances the cooldown clock.
 */
#include "game/fighters/enemies/Armour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/fighters/enemies/ArmourPart.h"
#include "game/fighters/body/PushForceReceiver.h"

void Armour::OnStart() {
  Pauseable::OnStart();
  if (PushForceReceiver* receiver = pushForceReceiver.Get()) {
    receiver->ForceReceived.Add(this, &Armour::ForceReceived);
    _subscribed.Reset(receiver);
  }
  // Breaking erases entries from `parts`, so OnDestroy needs this full copy.
  _originalParts = parts;
  _partsLeft = _partsStarts = static_cast<int>(parts.size());
}

void Armour::OnDestroy() {
  Pauseable::OnDestroy();
  for (auto& part : _originalParts)
    if (ArmourPart* p = part.Get()) eng::Destroy(&p->gameObject());
  if (PushForceReceiver* receiver = _subscribed.Get())
    receiver->ForceReceived.Remove(this, &Armour::ForceReceived);
  _subscribed.Reset();
}

void Armour::UpdateWithPause() {
  // Measures time since the last break, not the last push. Its huge starting value lets the first
  // push through.
  _timeSinceLastHit += deltaTime;
}

float Armour::Ratio() const {
  return _partsStarts > 0 ? static_cast<float>(_partsLeft) / static_cast<float>(_partsStarts) : 0.0f;
}

void Armour::ForceReceived(float angle, eng::Vec2, float force, float forceRatio, eng::GameObject*) {
  if (_partsLeft <= 0 || _timeSinceLastHit < HIT_COOLDOWN) return;
  _collectedForce += force;
  // Both limits are strict. With the defaults, two pushes of 900 sum to exactly 1800 and break
  // nothing, while one of 1001 breaks a part at once.
  if (!(_collectedForce > _breakForceCollected || force > _breakInOneHitForce)) return;
  // Any excess is dropped, so one push costs at most one part.
  _collectedForce = 0;
  _timeSinceLastHit = 0;
  --_partsLeft;
  if (!parts.empty()) {
    eng::Ref<ArmourPart> front = parts.front();
    parts.erase(parts.begin());
    if (ArmourPart* p = front.Get()) p->BreakOff(angle, forceRatio);
  }
  // A handler of ArmourChanged may destroy this armour, so the reference is checked before a
  // member is read again.
  eng::Ref<Armour> self(this);
  ArmourChanged.Invoke();
  if (self && _partsLeft == 0) ArmourGone.Invoke();
}

void Armour::ValidateContent(eng::ContentIssues& issues) {
  if (parts.empty())
    issues.Report("parts", "expected at least one armour part; an empty armour never breaks");
  for (size_t i = 0; i < parts.size(); ++i)
    if (!parts[i])
      issues.Report("parts/" + std::to_string(i), "expected an armour part; the entry is not set");
  if (!pushForceReceiver)
    issues.Report("pushForceReceiver", "expected the receiver whose pushes feed the armour");
}

/*
 * Adds the scaled amount to a counted object or overwrites its value with it, depending on
 * additive.
 */
#include "game/progression/rewards/RewardCountedObject.h"

#include "game/economy/CountedObject.h"
#include "game/progression/xp/Belt.h"

void RewardCountedObject::Claim(int multiplier, float claimRatio) {
  if (MissingTarget(_object, "_object")) return;
  // The floor goes down for either sign: 3 x 5 at a ratio of 0.5 is 7.5 and gives 7, while -7.5
  // gives -8.
  const int value = FloorToInt(ScaledByRatio(multiplier, claimRatio));
  if (additive)
    _object->Add(value);
  else
    _object->SetAmount(value);
}

void RewardCountedObject::ValidateContent(eng::ContentIssues& issues) {
  if (!_object) {
    issues.Report("_object", "expected the counted object this reward changes; it is not set");
    return;
  }
  // Just a value that is set is an index by itself; an additive one is a step from the current
  // value. With 4 belt steps, 0 to 3 pass.
  if (auto* belt = dynamic_cast<const Belt*>(_object); belt && !additive) {
    if (amount < 0 || static_cast<size_t>(amount) >= belt->beltStep.size())
      issues.Report("amount", "expected a belt index of " + belt->path + " (0 to " +
                                  std::to_string(static_cast<int>(belt->beltStep.size()) - 1) + "), found " +
                                  std::to_string(amount));
  }
}

void RewardCountedObject::Fields(eng::FieldVisitor& v) {
  v("_object", _object);
  v("additive", additive);
}

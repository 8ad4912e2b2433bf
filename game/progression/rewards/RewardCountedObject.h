#pragma once
// A counted-object value (booster uses, a belt index, a bonus in percentage points):
// v = floor(multiplier x amount x claimRatio); additive adds v, otherwise the amount is set to v.
// A non-additive reward is a possession (setting it twice leaves the same value), so it is always
// owned; an additive one would grow with every re-grant, so it is not.
#include "game/progression/rewards/Reward.h"

class CountedObject;

class RewardCountedObject : public Reward {
  ENG_TYPE(RewardCountedObject, Reward)

  CountedObject* _object = nullptr;
  bool additive = true;
  void Fields(eng::FieldVisitor& v);

  void Claim(int multiplier, float claimRatio) override;
  bool ShouldAlwaysOwn() override { return !additive; }
  CountedObject* GetObject() const { return _object; }
  // The target must be set; a belt index must name an authored belt.
  void ValidateContent(eng::ContentIssues& issues) override;
};

#pragma once
// A skin: the claim collects it (multiplier and ratio play no part; collecting a collected skin
// changes nothing). Always owned.
#include "game/progression/rewards/Reward.h"

class BrumloSkin;
class Skin;

class RewardCharacter : public Reward {
  ENG_TYPE(RewardCharacter, Reward)

  BrumloSkin* _skin = nullptr;
  void Fields(eng::FieldVisitor& v);

  void Claim(int multiplier, float claimRatio) override;
  bool ShouldAlwaysOwn() override { return true; }
  bool IsSkin(const Skin* skin) const;
  BrumloSkin* GetSkin() const { return _skin; }
  void ValidateContent(eng::ContentIssues& issues) override;
};

#pragma once
// One grantable thing (coins, XP, a skin, a belt, an upgrade unlock, an offline-earnings bonus): a
// shared data asset that grants itself by writing through to what it grants. A reward keeps no
// stored state of its own (the offline-earnings coins are the one exception). Main thread only.
//
// Amounts: multiplier x amount is taken in integers (saturating at the 32-bit limits), then as a
// float times the claim ratio, then rounded to the nearest integer with halves to the even
// neighbour (2.5 gives 2) unless a kind says floor.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Reward : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(Reward, eng::Asset)

  struct IconForMultiplier {
    eng::Ref<eng::GameObject> icon;
    int multiplier = 1;
    void Fields(eng::FieldVisitor& v) {
      v("icon", icon);
      v("multiplier", multiplier);
    }
  };

  // The template a reward screen instantiates to present this reward; may be empty.
  eng::Ref<eng::GameObject> gainAnimation;
  // The default icon template.
  eng::Ref<eng::GameObject> icon;
  // Icons used instead of `icon` when the reward is shown for their multiplier.
  std::vector<IconForMultiplier> iconsForMultipliers;
  // The worth for multiplier 1; its meaning depends on the kind.
  int amount = 10;
  void Fields(eng::FieldVisitor& v) {
    v("gainAnimation", gainAnimation);
    v("icon", icon);
    v("iconsForMultipliers", iconsForMultipliers);
    v("amount", amount);
  }

  // Grants the reward. Here: nothing.
  virtual void Claim(int multiplier, float claimRatio);
  // True for a possession that every player who reached it must own; the reward ladder grants these
  // again at start-up. Here: false.
  virtual bool ShouldAlwaysOwn() { return false; }
  // The number a screen shows: multiplier x amount here.
  virtual int GetAmount(int multiplier) { return Scaled(multiplier); }
  // Restarts a reward that accumulates over time. Here: nothing.
  virtual void Reset() {}
  // A screen starts offering this reward: a reward of random worth draws its amount here, so what is
  // shown, its icons and the grant agree for the whole offer. Here: nothing.
  virtual void Offer() {}

  // The icon of the last record for `multiplier` in list order, else `icon`. The lookup is built on
  // the first call and kept for the asset's life.
  eng::Ref<eng::GameObject> GetIconForMultiplier(int multiplier);

  // Nothing to check here; the kinds report their unset target.
  void ValidateContent(eng::ContentIssues&) override {}

  // a x b clamped to the 32-bit range.
  static int SaturatingMultiply(int a, int b);
  // The nearest integer, halves to even, clamped to the 32-bit range; NaN gives 0.
  static int RoundToInt(float x);
  // The largest integer not above x, clamped to the 32-bit range; NaN gives 0.
  static int FloorToInt(float x);

 protected:
  // multiplier x amount, saturating.
  int Scaled(int multiplier) const { return SaturatingMultiply(multiplier, amount); }
  // float(multiplier x amount) x claimRatio, before rounding.
  float ScaledByRatio(int multiplier, float claimRatio) const {
    return static_cast<float>(Scaled(multiplier)) * claimRatio;
  }
  // Logs the missing target of a claim; answers true when the target is missing.
  bool MissingTarget(const void* target, const char* field) const;

 private:
  bool _iconsCached = false;
  std::map<int, eng::Ref<eng::GameObject>> _iconsForMultiplierDict;
};

#pragma once
// A bundle of rewards claimed together, in list order (a level of the reward ladder, a day of the
// missions, a ranked prize).
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Reward;

class Rewards : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(Rewards, eng::Asset)

  std::vector<Reward*> _rewards;
  eng::Ref<eng::GameObject> gainAnimation;  // presents the bundle as a whole
  std::string icon;                         // picture of the ranked-prize list
  std::string description;                  // text of the ranked-prize list
  void Fields(eng::FieldVisitor& v);

  // Claim(multiplier, claimRatio) on every reward, in list order, each once (unset entries skipped).
  void ClaimAll(int multiplier, float claimRatio);
  const std::vector<Reward*>& GetRewards() const { return _rewards; }
  void ValidateContent(eng::ContentIssues& issues) override;
};

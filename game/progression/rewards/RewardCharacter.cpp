/*
 * Grants a skin by collecting it; a claim with no skin set logs the error and does nothing else.
 */
#include "game/progression/rewards/RewardCharacter.h"

#include "game/progression/skins/BrumloSkin.h"

void RewardCharacter::Fields(eng::FieldVisitor& v) {
  v("_skin", _skin);
}

void RewardCharacter::Claim(int, float) {
  if (MissingTarget(_skin, "_skin")) return;
  _skin->Collect();
}

bool RewardCharacter::IsSkin(const Skin* skin) const {
  // Null never matches, even while _skin is unset.
  return skin && _skin == skin;
}

void RewardCharacter::ValidateContent(eng::ContentIssues& issues) {
  if (!_skin) issues.Report("_skin", "expected the skin this reward grants; it is not set");
}

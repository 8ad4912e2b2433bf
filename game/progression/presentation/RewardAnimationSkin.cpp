/*
 * Hands a character reward's skin to the spawn display, then makes it active when EquipSkin runs;
 * any other reward type leaves both untouched.
 */
#include "game/progression/presentation/RewardAnimationSkin.h"

#include "game/progression/rewards/RewardCharacter.h"
#include "game/progression/skins/BrumloSkin.h"

void RewardAnimationSkin::SetReward(Reward* shown, int rewardMultiplier) {
  RewardAnimation::SetReward(shown, rewardMultiplier);
  auto* character = dynamic_cast<RewardCharacter*>(shown);
  if (_spawnChar && character) _spawnChar->brumloSkin = character->GetSkin();
}

void RewardAnimationSkin::EquipSkin() {
  auto* character = dynamic_cast<RewardCharacter*>(reward);
  if (_skins && character && character->GetSkin()) _skins->SetActiveSkin(character->GetSkin());
  // Runs even when nothing was equipped, so a missing skin or collection does not hold up the
  // sequence.
  AllowNext();
}

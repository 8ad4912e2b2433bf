#pragma once
// Presents a won skin: the character display shows the reward's skin (instead of the newest one),
// and the clip's EquipSkin makes it the active skin, then lets the sequence go on.
#include "game/progression/presentation/RewardAnimation.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/skins/SpawnNewCharacterGfx.h"

class RewardAnimationSkin : public RewardAnimation {
  ENG_TYPE(RewardAnimationSkin, RewardAnimation)

  eng::Ref<SpawnNewCharacterGfx> _spawnChar;
  SkinCollection* _skins = nullptr;
  void Fields(eng::FieldVisitor& v) {
    v("_spawnChar", _spawnChar);
    v("_skins", _skins);
  }
  static void Methods(eng::MethodTable<RewardAnimationSkin>& m) {
    m.Add("EquipSkin", &RewardAnimationSkin::EquipSkin);
  }

  void SetReward(Reward* shown, int rewardMultiplier) override;
  void EquipSkin();
};

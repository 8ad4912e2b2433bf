#pragma once
// The offer of a new mission for a rewarded video: shown only once the mission is completed and
// rewarded. ResetMissionsFromAds opens the next mission (a video button calls it after its video).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/missions/MissionConnection.h"

class MissionsUnlockWithAd : public MissionConnection {
  ENG_TYPE(MissionsUnlockWithAd, MissionConnection)

  eng::Ref<eng::GameObject> _container;
  void Fields(eng::FieldVisitor& v) { v("_container", _container); }
  static void Methods(eng::MethodTable<MissionsUnlockWithAd>& m) {
    m.Add("ResetMissionsFromAds", &MissionsUnlockWithAd::ResetMissionsFromAds);
  }

  void EvaluateShowHide() override;
  void ResetMissionsFromAds();
};

#pragma once
// At most `maxTaps` pushes: holds from its start (a standing criterion) and fails on every push
// beyond the limit. The rules hand it the player's movement. "[MAX_TAPS]" in the description is
// `maxTaps`.
#include "engine/core/Ref.h"
#include "game/modes/criteria/Criteria.h"
#include "game/modes/criteria/IHaveRules.h"

class ArrowMovement;

class TapCriteria : public Criteria, public IHaveRules {
  ENG_TYPE(TapCriteria, Criteria)

  int maxTaps = 2;
  eng::Ref<ArrowMovement> arrowMovement;
  int taps = 0;
  void Fields(eng::FieldVisitor& v) { v("maxTaps", maxTaps); }

  void SetRules(GameRules* rules) override;
  void OnStart() override;
  void OnDestroy() override;
  std::string GetDescription() const override;
  bool IsStanding() const override { return true; }

 private:
  void OnMove();
  eng::Ref<ArrowMovement> _followed;
};

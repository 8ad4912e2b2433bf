#pragma once
// Pays one referral (a friend who installed the game through the player's shared clip) per showing:
// Claim presents the rewards, and when the presentation ends they are granted, the referral counts
// as paid, and the screen is dismissed 0.75 s later. A second claim on the same showing does nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/overlays/Overlay.h"

class Rewards;
class Sequence;

class OverlayReferralReward : public Overlay {
  ENG_TYPE(OverlayReferralReward, Overlay)

  static constexpr float DISMISS_DELAY = 0.75f;

  eng::Ref<eng::GameObject> claimButton;
  Rewards* rewards = nullptr;
  eng::Ref<Sequence> _sequence;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlayReferralReward>& m);

  void Open() override;
  void Claim();
  void OnDestroy() override;
  bool WasClaimed() const { return _wasClaimed; }

 private:
  void OnSequenceEnd();
  bool _wasClaimed = false;
};

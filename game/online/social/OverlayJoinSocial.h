#pragma once
// The join-social screen: its link button opens the studio's social page and rewards the player.
// A claim grants the rewards at once, once per opening, then presents them; the screen closes when
// the presentation ends.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/overlays/OverlayAnimated.h"

class ButtonBase;
class Rewards;
class Sequence;

class OverlayJoinSocial : public OverlayAnimated {
  ENG_TYPE(OverlayJoinSocial, OverlayAnimated)

  eng::Ref<ButtonBase> joinButtonReward;
  Rewards* rewards = nullptr;
  eng::Ref<eng::GameObject> rewardsContainer;
  eng::Ref<Sequence> sequence;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlayJoinSocial>& m);

  void Open() override;
  void Close() override;
  void OnDestroy() override;
  // A new opening: the presentation emptied, nothing claimed.
  void Begin();
  void Claim();
  bool WasClaimed() const { return _wasClaimed; }

 private:
  void OnSequenceEnd() { Close(); }
  bool _wasClaimed = false;
};

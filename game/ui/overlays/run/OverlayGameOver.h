#pragma once
// The game-over screen: the coins and XP the run earned, and the button that moves on. Claiming
// dismisses it; the end-of-run screens then go on (the resolver walks again, or the score screen
// follows). With closeAfterTime above 0 it closes itself that long after opening (engine time).
//
// The claim buttons of the earned goods (as they are, or multiplied after a video) join this screen
// with the reward claiming; until then `_claimContinue` is the screen's way on.
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayAnimated.h"

class Sequence;
class Stat;
class UIButton;

class OverlayGameOver : public OverlayAnimated {
  ENG_TYPE(OverlayGameOver, OverlayAnimated)

  float closeAfterTime = 0;
  eng::Ref<Sequence> sequence;
  eng::Ref<UIButton> _claimContinue;
  eng::Ref<eng::Text> _coinAmountText;
  eng::Ref<eng::Text> _xpAmountText;
  Stat* _coinStats = nullptr;
  Stat* _XPStat = nullptr;
  eng::Ref<eng::GameObject> claimCoinsHit;
  eng::Ref<eng::GameObject> claimContinueHit;
  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlayGameOver>& m);

  void Open() override;
  void BeginSequence();

 private:
  eng::Routine CloseAfter(float seconds);
  void SetClaimButtons();
};

#pragma once
// The revive offer of the island run: continue after a rewarded video or for coins, while a heart
// drains over a countdown (the online parameter "revive_countdown_time", default 3 s; 0 or less: no
// countdown). The heart drains on the engine's frame time, so it runs while the game is paused; a
// video that shows stops it, a skipped or failed one starts it again from a full heart (after any
// message screen has closed). When it runs out the screen dismisses itself.
//
// Accepting raises Revive, then dismisses (the rules have dropped their handlers by then); declining
// or running out of time raises only Dismissed. Dismissing removes the REVIVE state; closing resumes
// every layer. The minimum dismiss time only holds back the player's own dismissal: an accepted
// revive and the end of the countdown always close the screen, or the run would wait behind it for
// ever.
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayAnimated.h"

class ButtonBuyRevive;
class Product;

class OverlayRevive : public OverlayAnimated {
  ENG_TYPE(OverlayRevive, OverlayAnimated)

  static constexpr const char* COUNTDOWN_PARAMETER = "revive_countdown_time";

  eng::Event<> Revive;
  eng::Ref<ButtonBuyRevive> _buyReviveButton;
  Product* _heartProduct = nullptr;
  eng::Ref<eng::Text> _reviveAttempts;
  eng::Ref<eng::Image> _reviveHeart;
  float closeAfterTime = 2;
  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<OverlayRevive>& m);

  void Open() override;
  void Dismiss() override;
  void Close() override;
  void OnDestroy() override;

  // Shows the attempts left as a decimal number.
  void SetReviveAttempts(int attempts);
  // The screen's rewarded video was watched.
  void AdWatched();
  // The coin button was tapped: spends the heart product's price, then as a watched video.
  void BuyReviveForGold();
  bool IsCountingDown() const { return _countdownRunning; }

 private:
  eng::Routine Countdown(float length);
  void StartCountdown();
  void StopCountdown();
  void ResumeEverything();
  void OnAdShowed();
  void OnAdFailedOrSkipped();
  void OnOverlayClosed(Overlay* overlay);
  void Unsubscribe();

  // Dismissed and closed at once, whatever the minimum dismiss time.
  void DismissNow();

  eng::RoutineHandle _countdownRoutine{};
  bool _countdownRunning = false;
};

#pragma once
// The base of the single-player modes: the celebration verdict that the end-of-game reactions read
// at game over (a beaten best, or a won challenge), and the one place where a finished run hands
// over to its end-of-run screens.
//
// End of run: when `endGameResolver` is set, it follows GameOver itself and shows the due screens
// one after another (it then switches to SCORE); the rules do nothing more. Without one, the rules
// open `overlayGameOverTemplate` and switch the UI state to SCORE when it closes (at once when there
// is no such screen).
#include "engine/core/Ref.h"
#include "game/modes/VenueRules.h"

class Overlay;

class RulesSinglePlayer : public VenueRules {
  ENG_TYPE(RulesSinglePlayer, VenueRules)

  eng::Ref<eng::Component> endGameResolver;
  eng::Ref<Overlay> overlayGameOverTemplate;
  void Fields(eng::FieldVisitor& v);

  bool ShouldCelebrate() const { return shouldCelebrate; }
  // Once: the GameRules game over, then the end-of-run screens.
  void DispatchGameOver() override;
  // The end-of-run screens (see above).
  void ShowEndOfRunScreens();
  void OnDestroy() override;

 protected:
  bool shouldCelebrate = false;

 private:
  void OnGameOverScreenClosed(Overlay* overlay);
  eng::Ref<Overlay> _gameOverScreen;
};

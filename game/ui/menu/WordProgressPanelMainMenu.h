#pragma once
// The main menu's row of world steps: the horizontal world-progress panel drawn from the saved venue
// record instead of a running island. The steps the last run cleared in the saved world are passed
// and the line runs through them, the step after them wears `_nextMarker`, and the boss marker ends
// the row. A first start (nothing saved) shows the first world with nothing cleared.
//
// The record keeps the segments of the last run, not of the world: a run that finished a world
// counted the finished world's segments too, and a skipped world was entered without a run. Both
// leave TriesInCurrentWorld at 0, so then only the segments past whole worlds count (none after a
// skip).
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/WordProgressPanelHorizontal.h"

class WordProgressPanelMainMenu : public WordProgressPanelHorizontal {
  ENG_TYPE(WordProgressPanelMainMenu, WordProgressPanelHorizontal)

  // Placed on the step to clear next; a sibling of the markers. Hidden once the whole world is done.
  eng::Ref<eng::RectTransform> _nextMarker;
  // Optional: the cleared steps as "[VALUE]/[TOTAL]" of its authored text.
  eng::Ref<eng::Text> _stepsText;
  void Fields(eng::FieldVisitor& v) {
    v("_nextMarker", _nextMarker);
    v("_stepsText", _stepsText);
  }

  // Laid out as soon as it is made, not at start: below the hidden menu it first starts when the
  // menu shows, after the menu's fade-in has taken the graphics there are.
  void OnCreate() override;
  // No island runs behind the menu: only the ring is placed again, in case its rectangle was made
  // after the layout and took back its authored place.
  void OnStart() override { PlaceNextMarker(); }
  // The steps the last run cleared in the saved world, 0 .. levels + 1 (the boss counts as one).
  int ClearedStepsInSavedWorld() const;
  // The marker of the step to clear next: cleared + 1, the boss's at most.
  int NextStepIndex() const;
  void OnWorldProgress() override;
  // `_nextMarker` onto the marker of NextStepIndex(); hidden once the boss is beaten.
  void PlaceNextMarker();

 protected:
  // The cleared steps as a share of the levels before the boss, at most 1.
  float GetShownProgress() const override;

 private:
  std::string _stepsFormat;
};

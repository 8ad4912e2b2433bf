#pragma once
// The end of a run for good: opening it terminates the game (venue, arena, segment and players
// hidden, the default layer paused) and its opening clip starts the death sequence. When the
// sequence has played to its end the screen closes, so the end-of-run screens behind it follow.
#include "engine/core/Ref.h"
#include "game/ui/overlays/Overlay.h"

class Sequence;

class OverlayDeathScreen : public Overlay {
  ENG_TYPE(OverlayDeathScreen, Overlay)

  eng::Ref<Sequence> sequence;
  void Fields(eng::FieldVisitor& v) { v("sequence", sequence); }
  static void Methods(eng::MethodTable<OverlayDeathScreen>& m) {
    m.Add("BeginSequence", &OverlayDeathScreen::BeginSequence);
  }

  // A rewarded video is made ready and the mixer fades to "EndGame" over 1 s.
  void OnStart() override;
  void OnDestroy() override;
  void Open() override;
  void BeginSequence();

 private:
  void OnSequenceEnd();
  uint64_t _endToken = 0;
};

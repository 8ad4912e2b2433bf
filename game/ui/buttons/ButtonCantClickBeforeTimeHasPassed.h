#pragma once
// Vetoes the button's clicks from its wake-up until `_minTimeBeforeClick` seconds of game time have
// passed. The veto is cast before the button listens, so no DeActivate is raised for it; lifting it
// makes the button re-evaluate (Activate when nothing else vetoes).
#include "game/ui/buttons/ButtonComponent.h"

class ButtonCantClickBeforeTimeHasPassed : public ButtonComponent {
  ENG_TYPE(ButtonCantClickBeforeTimeHasPassed, ButtonComponent)

  float _minTimeBeforeClick = 0.75f;

  void Fields(eng::FieldVisitor& v) { v("_minTimeBeforeClick", _minTimeBeforeClick); }
  static void Methods(eng::MethodTable<ButtonCantClickBeforeTimeHasPassed>& m) {
    m.Add("TimePassed", &ButtonCantClickBeforeTimeHasPassed::TimePassed);
  }

  void Prepare() override;
  void AllComponentsPrepared() override;
  // Lifts the veto.
  void TimePassed() { AllowClick(true); }
};

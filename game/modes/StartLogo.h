#pragma once
#include "game/modes/StartEffect.h"
#include "game/modes/breakers/TextBreaker.h"

// The start logo: the word that pops in letter by letter when a game starts.
class StartLogo : public StartEffect {
  ENG_TYPE(StartLogo, StartEffect)

  eng::Ref<TextBreaker> _textBreaker;

  void Fields(eng::FieldVisitor& v) { v("_textBreaker", _textBreaker); }
  void OnStartGame() override;
};

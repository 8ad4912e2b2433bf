#pragma once
// The menu's start buttons. A click loads the scene of the SceneLoader on the button's object, but
// a player who has never seen the tutorial intro of the control scheme (`_targetControls`, else the
// active scheme of `_settings`) goes to that intro's tutorial scene first. An intro whose tutorial
// scene this content does not have is passed over (logged), so the game itself still starts.
// It refuses clicks while the scene's game-blocking flag is set.
//
// The content check refuses intros that could never be chosen: an empty entry, an intro that
// teaches no scheme, or a list on a button that has neither a scheme nor settings to read one from.
#include <vector>

#include "engine/assets/ContentValidation.h"

#include "game/fighters/controls/ControlType.h"
#include "game/fighters/player/GameSettings.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menu/IntroData.h"

class SceneLoader;

// Shared by the start buttons: the intro for a scheme, and the redirected load.
class StartButtonIntros {
 public:
  std::vector<IntroData*> _introes;
  ControlType* _targetControls = nullptr;
  GameSettings* _settings = nullptr;

  void IntroFields(eng::FieldVisitor& v);
  // The scheme: _targetControls when set, else the active scheme of _settings.mainControls.
  ControlType* Scheme() const;
  // The first intro of _introes for the scheme, or none.
  IntroData* GetIntro() const { return IntroFor(Scheme()); }
  IntroData* IntroFor(const ControlType* scheme) const { return FindIntro(_introes, scheme); }
  static IntroData* FindIntro(const std::vector<IntroData*>& introes, const ControlType* scheme);
  // Points the loader at the intro's tutorial when it was never seen, then loads.
  static void LoadWithIntro(SceneLoader* loader, IntroData* intro);
  static ControlType* ActiveScheme(const GameSettings* settings);
  // The content rules above, for any button with an intros list.
  static void ValidateIntroes(const std::vector<IntroData*>& introes, const ControlType* targetControls,
                              const GameSettings* settings, eng::ContentIssues& issues);
};

class ButtonStartGame : public UIButton, public StartButtonIntros, public eng::ContentValidated {
  ENG_TYPE(ButtonStartGame, UIButton)

  void Fields(eng::FieldVisitor& v) { IntroFields(v); }
  void ValidateContent(eng::ContentIssues& issues) override {
    ValidateIntroes(_introes, _targetControls, _settings, issues);
  }
  void ClickAction() override;
  bool CanClick() override;
};

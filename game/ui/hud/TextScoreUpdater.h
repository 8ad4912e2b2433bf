#pragma once
// The single-player score text: "0" at start, then the followed player's score (a whole score
// without decimals) with the "ScoreIncrease" clip on every change. A beaten all-time or daily best
// tints the text for the rest of the run; whichever came last wins. The followed player is the
// scene player controller's current one.
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"
#include "game/ui/hud/ScoreUpdater.h"

class PlayerController;

class TextScoreUpdater : public ScoreUpdater {
  ENG_TYPE(TextScoreUpdater, ScoreUpdater)

  eng::Ref<eng::Text> _text;
  eng::Ref<eng::Animation> _animation;
  eng::Color colorHighscore = eng::Color::White();
  eng::Color colorDailyHighscore = eng::Color::White();
  eng::Ref<PlayerController> _playerController;
  // The rules whose beaten bests colour the text; the scene's rules object when none is authored.
  eng::Ref<RulesSinglePlayerWithHighscore> _rules;

  void Fields(eng::FieldVisitor& v) {
    v("_rules", _rules);
    v("_text", _text);
    v("_animation", _animation);
    v("colorHighscore", colorHighscore);
    v("colorDailyHighscore", colorDailyHighscore);
    v("_playerController", _playerController);
  }
  static void Methods(eng::MethodTable<TextScoreUpdater>& m) {
    m.Add("OnSetHighscoreColor", &TextScoreUpdater::OnSetHighscoreColor);
    m.Add("OnSetDailyHighscoreColor", &TextScoreUpdater::OnSetDailyHighscoreColor);
  }

  // Follows the controller's current player (the scene's controller when none is authored).
  void OnCreate() override;
  // The base start, then the text "0". A player that did not exist at creation is taken now.
  void OnStart() override;
  void OnDestroy() override;
  void UpdateToScore() override;
  // The handlers of the rules' highscore events.
  void OnSetHighscoreColor();
  void OnSetDailyHighscoreColor();

 private:
  PlayerController* Controller() const;
};

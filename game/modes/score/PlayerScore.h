#pragma once
// The score of the run counting up on the score screen: when its states show, the score runs from
// 0 to the player's score over min(score x 0.2, 3) s (after 0.5 s, ease OutCubic), ticking once per
// whole point; at the end a new all-time best sets off the celebration, and the number punches.
#include "engine/audio/SoundSource.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/StateControllerConnection.h"
#include "game/online/ScoreFormatter.h"

class PlayerController;
class RulesSinglePlayerWithHighscore;

class PlayerScore : public StateControllerConnection {
  ENG_TYPE(PlayerScore, StateControllerConnection)

  static constexpr float COUNT_DELAY = 0.5f;
  static constexpr float MAX_COUNT_TIME = 3.0f;

  eng::Ref<eng::Text> _scoreText;
  eng::Ref<PlayerController> _playerController;
  Tarnwick::HighscoreV2::ScoreFormatter* _formatter = nullptr;
  eng::Ref<eng::SoundSource> _count;
  // The scene's rules when none is set.
  eng::Ref<RulesSinglePlayerWithHighscore> _rules;
  eng::Ref<eng::ParticleSystem> _celebrationEffect;

  void Fields(eng::FieldVisitor& v);

  void Show() override;
  void OnDestroy() override;
  float Score() const { return _score; }
  void SetScore(float value);
  void CountComplete();

 private:
  float PlayerScoreValue() const;
  eng::Tween _tweener;
  float _score = 0;
};

#pragma once
// The rank ladder of the score screen: thirteen fighter titles, one row 100 units below the other,
// that scroll up to the title the run's score earned (each title is worth 1/12 of the ratio, the
// ratio being score x 0.0125). Past the last title its row counts on: "Brumlo! X2" and so on.
//
// PlaceLadder (the write of `Ratio`) places the ladder: p = a x b + a x sqrt(1 - (f - 1)^2) with a = 1 / (n - 1), b the whole
// titles and f the part of the next one (a circular ease inside each step); the container moves up
// by -_minY x p and the frame takes the gradient's colour at p. SetRatio moves to whole titles only,
// after 1 s, ease OutCubic, over 4 s a whole ladder (never longer, however high the score), and
// calls DoneShowing 3 s after the move ends.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/animation/ShuffleAreaItem.h"

class GameRules;
class RankItem;

class Ranking : public ShuffleAreaItem {
  ENG_TYPE(Ranking, ShuffleAreaItem)

  static constexpr const char* ALL_RANKS =
      "First Day/Apprentice/Getting Better/Flying Samurai/Steady Fist/Angry Monkey/Fast as Snake/Tiger "
      "Style/Skilled Fighter/Master/Grand Master/Fighting Guro/Brumlo!";
  static constexpr float ROW_HEIGHT = 100;
  static constexpr float SCORE_TO_RATIO = 0.0125f;
  static constexpr float MOVE_DELAY = 1;
  static constexpr float MOVE_TIME_PER_RATIO = 4;
  static constexpr float MAX_MOVE_TIME = 4;
  static constexpr float DONE_AFTER_MOVE = 3;

  std::string _allRanks = ALL_RANKS;
  eng::Ref<RankItem> _rankItem;
  eng::Ref<eng::Image> _frame;
  eng::Ref<GameRules> _rules;
  eng::Ref<eng::GameObject> _container;
  float _minY = 0;
  // Colour keys spread evenly from 0 to 1 (one key is a single colour).
  std::vector<eng::Color> _colorGradient;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<Ranking>& m);

  void OnStart() override;
  void OnDestroy() override;
  void Show() override;

  float Ratio() const { return _ratio; }
  void PlaceLadder(float value);
  // The animated move to the whole titles that `ratio` reaches.
  void SetRatio(float ratio);
  // How long SetRatio takes to reach `target`.
  static float MoveTime(float target) { return std::min(target * MOVE_TIME_PER_RATIO, MAX_MOVE_TIME); }

  int NumberOfItems() const { return _numberOfItem; }
  RankItem* LastItem() const { return _lastItem.Get(); }
  eng::Color GradientAt(float t) const;

 private:
  void BuildLadder();
  float PlayerScoreValue() const;
  float _ratio = 0;
  int _numberOfItem = 0;
  eng::Ref<RankItem> _lastItem;
  std::string _lastItemText;
  eng::Tween _move;
  bool _built = false;
};

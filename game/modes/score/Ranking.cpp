/*
 * Builds a column of title rows from a slash-separated text and scrolls it to the title a score
 * has reached. Show resets the ladder to 0 and hands the score's ratio to SetRatio, whose tween
 * calls PlaceLadder with each value on the way. PlaceLadder alone moves the container and colours
 * the frame. Both depend on the row count that BuildLadder sets, so the ladder has to be built
 * first.
 */
#include "game/modes/score/Ranking.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/GameRules.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/score/RankItem.h"

namespace {
// floor, forgiving the rounding of a ratio that sits on a whole title (12 x (1 / 12) may come out
// a hair below 1).
float WholeSteps(float steps) { return std::floor(steps + 1e-4f); }
}  // namespace

void Ranking::Fields(eng::FieldVisitor& v) {
  v("_allRanks", _allRanks);
  v("_rankItem", _rankItem);
  v("_frame", _frame);
  v("_rules", _rules);
  v("_container", _container);
  v("_minY", _minY);
  v("_colorGradient", _colorGradient);
}

void Ranking::Methods(eng::MethodTable<Ranking>& m) { m.Add("SetRatio", &Ranking::SetRatio); }

eng::Color Ranking::GradientAt(float t) const {
  if (_colorGradient.empty()) return eng::Color::White();
  // `!(t > 0)` is also true for NaN, which would otherwise reach the index cast below.
  if (_colorGradient.size() == 1 || !(t > 0)) return _colorGradient.front();
  if (t >= 1) return _colorGradient.back();
  // With three colours, t = 0.75 gives 1.5: halfway between the second and the third.
  const float at = t * static_cast<float>(_colorGradient.size() - 1);
  const size_t i = static_cast<size_t>(at);
  return eng::Color::Lerp(_colorGradient[i], _colorGradient[std::min(i + 1, _colorGradient.size() - 1)],
                          at - static_cast<float>(i));
}

void Ranking::OnStart() {
  ShuffleAreaItem::OnStart();
  BuildLadder();
  PlaceLadder(0);
}

void Ranking::BuildLadder() {
  // OnStart and Show both call this, so whichever comes first builds the rows and the other adds
  // no second set.
  if (_built) return;
  _built = true;
  std::vector<std::string> titles;
  size_t start = 0;
  while (start <= _allRanks.size()) {
    // Without a further slash the end of the text closes the last title. Even an empty text yields
    // one (empty) title, so titles.back() below has an element.
    const size_t slash = std::min(_allRanks.find('/', start), _allRanks.size());
    titles.push_back(_allRanks.substr(start, slash - start));
    start = slash + 1;
  }
  const int n = static_cast<int>(titles.size());
  RankItem* templ = _rankItem.Get();
  eng::Transform* container = _container ? &_container->transform() : nullptr;
  for (int i = 0; i < n && templ && container; ++i) {
    eng::GameObject* row = eng::Instantiate(templ->gameObject(), container, false);
    if (!row) continue;
    row->SetActive(true);
    row->transform().SetLocalPosition(eng::Vec2(0, -ROW_HEIGHT * static_cast<float>(i)));
    row->transform().SetLocalScale(eng::Vec2(1, 1));
    auto* item = row->GetComponent<RankItem>();
    if (!item) continue;
    if (eng::Text* text = item->text.Get()) {
      text->SetText(titles[i]);
      text->SetColor(GradientAt(n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f));
    }
    _lastItem.Reset(item);
  }
  _numberOfItem = n;
  _lastItemText = titles.back();
  // Replaces whatever value the field was loaded with: 13 titles give -1200, the offset of the
  // last row.
  _minY = -ROW_HEIGHT * static_cast<float>(n - 1);
  // Only after the copies are made is the template hidden, so that it does not show beside them.
  if (templ) templ->gameObject().SetActive(false);
}

void Ranking::PlaceLadder(float value) {
  if (!std::isfinite(value)) value = 0;
  _ratio = value;
  // A single title has nowhere to scroll, and `a` would divide by zero.
  if (_numberOfItem < 2) return;
  const float a = 1.0f / static_cast<float>(_numberOfItem - 1);
  const float v = std::min(value, 1.0f);
  // With 13 titles and a value of 0.125, v / a is 1.5: b = 1, f = 0.5, e = 0.866, p = 0.156, and
  // the container stands about 187 units up.
  const float b = WholeSteps(v / a);
  const float f = (v - a * b) / a;
  // WholeSteps may round up by a hair and leave f just below 0; the max keeps the root from
  // turning into NaN.
  const float e = std::sqrt(std::max(0.0f, 1 - (f - 1) * (f - 1)));
  const float p = a * b + a * e;
  if (eng::GameObject* container = _container.Get()) container->transform().SetLocalPosition(eng::Vec2(0, -_minY * p));
  if (eng::Image* frame = _frame.Get()) frame->SetColor(GradientAt(p));
  if (value > 1) {
    const float d = WholeSteps((value - 1) / a);
    if (RankItem* last = _lastItem.Get(); last && last->text && d > 0)
      last->text->SetText(_lastItemText + " X" + std::to_string(static_cast<long long>(std::min(d, 1e9f))));
  }
}

float Ranking::PlayerScoreValue() const {
  PlayerController* players = _rules && _rules->playerController ? _rules->playerController.Get() : PlayerController::script();
  Player* player = players ? players->GetPlayer() : nullptr;
  ScoreItem* item = player ? player->scoreItem.Get() : nullptr;
  return item ? item->GetScore() : 0.0f;
}

void Ranking::Show() {
  ShuffleAreaItem::Show();
  BuildLadder();
  _move.Kill();
  // A DoneShowing still pending from an earlier showing would otherwise end this one too soon.
  CancelInvoke("DoneShowing");
  PlaceLadder(0);
  // A score of 40 gives a ratio of 0.5, six titles up a ladder of thirteen.
  SetRatio(PlayerScoreValue() * SCORE_TO_RATIO);
}

void Ranking::SetRatio(float ratio) {
  // Nothing to scroll, but DoneShowing is still invoked.
  if (_numberOfItem < 2) {
    Invoke("DoneShowing", DONE_AFTER_MOVE);
    return;
  }
  const float a = 1.0f / static_cast<float>(_numberOfItem - 1);
  const float clamped = std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 1e6f) : 0.0f;
  // Cuts the ratio down to a whole title: 0.55 is 6.6 steps of 1/12, so the ladder goes to step 6,
  // which is 0.5, in 2 s.
  const float target = a * WholeSteps(clamped / a);
  const float duration = MoveTime(target);
  eng::Ref<Ranking> self(this);
  _move.Kill();
  // Starts from the ratio in place, so a new call during a move goes on from there without a jump.
  _move = eng::Tweens::To([self] { return self ? self->Ratio() : 0.0f; },
                          [self](float value) {
                            if (self) self->PlaceLadder(value);
                          },
                          target, duration)
              .SetTarget(this)
              .SetDelay(MOVE_DELAY)
              .SetEase(eng::Ease::OutCubic);
  Invoke("DoneShowing", duration + DONE_AFTER_MOVE);
}

void Ranking::OnDestroy() {
  ShuffleAreaItem::OnDestroy();
  _move.Kill();
}

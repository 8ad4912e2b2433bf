/*
 * Builds the ladder's rows once at creation and animates a bar and the scroll position over them
 * at each opening. BuildRows fills _belts in level order, Open picks the active row from the
 * ladder's index, and IntroAnimation starts one tween for the scroll and one for the bar. The
 * bar's tween drives the marking: its updates clear the rows it has reached, and its end clears
 * and selects the active row. Close kills both tweens, whose callbacks use this screen and its
 * widgets.
 */
#include "game/ui/overlays/screens/OverlayBelts.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/framework/utils/ScrollRectHandlers.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/xp/XPSystem.h"
#include "game/ui/animation/TimedAnimation.h"
#include "game/ui/overlays/screens/OverlayBeltsItem.h"

void OverlayBelts::Fields(eng::FieldVisitor& v) {
  v("_ladder", _ladder);
  v("_content", _content);
  v("_itemTemplate", _itemTemplate);
  v("_scrollRect", _scrollRect);
  v("_barContainer", _barContainer);
  v("xpSystem", xpSystem);
  v("fullLevelAnimations", fullLevelAnimations);
}

void OverlayBelts::OnCreate() {
  Overlay::OnCreate();
  if (_scrollRect) _scrollRectHandlers.Reset(_scrollRect->GetComponent<ScrollRectHandlers>());
  // The authored size is kept because each intro sets the bar back to it before growing it.
  if (_barContainer) _initialBarSize = _barContainer->sizeDelta();
  BuildRows();
  if (_barContainer && _barContainer->transform().parent())
    _barContainer->transform().parent()->SetAsLastSibling();
}

void OverlayBelts::BuildRows() {
  if (!_itemTemplate || !_ladder || !_content) return;
  const std::vector<Rewards*>& steps = _ladder->GetAllSteps();
  const int n = static_cast<int>(steps.size());
  // Rows are created from the highest level down, which puts the highest first under the content.
  // Three steps give rows 3, 2, 1; the reverse after the loop turns _belts round so that _belts[0]
  // is level 1 and a ladder index can be used directly.
  for (int level = n - 1; level >= 0; --level) {
    eng::GameObject* row = eng::Instantiate(_itemTemplate->gameObject(), &_content->transform(), false);
    row->SetActive(true);
    auto* item = row->GetComponent<OverlayBeltsItem>();
    if (!item) continue;
    item->SetItem(steps[static_cast<size_t>(level)], level + 1);
    _belts.emplace_back(item);
  }
  std::reverse(_belts.begin(), _belts.end());
  _itemTemplate->gameObject().SetActive(false);
}

void OverlayBelts::Open() {
  if (IsOpen()) return;
  Overlay::Open();
  if (!_ladder || _belts.empty()) return;
  // Keeps the index on an existing row: with 10 rows an index of 10 becomes 9.
  _activeIndex = std::clamp(_ladder->Index(), 0, static_cast<int>(_belts.size()) - 1);
  _activeItem = _belts[static_cast<size_t>(_activeIndex)];
  IntroAnimation();
  if (!_ladder->HasMoreSteps())
    for (const eng::Ref<TimedAnimation>& animation : fullLevelAnimations)
      if (animation) animation->Play();
}

void OverlayBelts::IntroAnimation() {
  // The layout has to be up to date before the row and content heights are read below.
  eng::Canvas::ForceUpdateCanvases();
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(0);
  _itemHeight = _itemTemplate ? _itemTemplate->GetComponent<eng::RectTransform>()->rect().height : 0;
  const float contentHeight = _content ? _content->rect().height : 0;
  // The scroll position runs from 0 at the bottom to 1 at the top, and the target lies half a row
  // short of the active row's offset. With rows 100 high, index 10 and content 2000 high it is
  // (1000 - 50) / 2800, about 0.34, and the duration about 1.36 s. Index 0 gives a negative value,
  // clamped to 0, so the duration is 0 too.
  const float target =
      std::clamp((_itemHeight * static_cast<float>(_activeIndex) - 0.5f * _itemHeight) / (contentHeight + 800), 0.0f, 1.0f);
  const float duration = target * 4;
  if (_scrollRectHandlers) {
    // Removed before it is added, so opening the screen again leaves one subscription.
    _scrollRectHandlers->BeginDragHandler.Remove(this, &OverlayBelts::OnBeginDrag);
    _scrollRectHandlers->BeginDragHandler.Add(this, &OverlayBelts::OnBeginDrag);
  }
  if (eng::ScrollRect* scroll = _scrollRect.Get())
    _tweenScroll = eng::Tweens::To([scroll] { return scroll->verticalNormalizedPosition(); },
                                   [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); }, target,
                                   duration)
                       .SetEase(eng::Ease::InOutSine)
                       .SetDelay(0.4f)
                       .SetTarget(scroll);
  if (eng::RectTransform* bar = _barContainer.Get()) {
    bar->SetSizeDelta(_initialBarSize);
    const float progress = xpSystem ? xpSystem->GetCurrentProgress() : 0;
    // The height is the full rows below the player plus the share of the current level, plus 10:
    // rows 100 high, index 3 and progress 0.5 give 300 + 50 + 10 = 360.
    const eng::Vec2 end{_initialBarSize.x,
                        _itemHeight * static_cast<float>(_activeIndex) + _itemHeight * progress + 10};
    // Shares the scroll's duration and easing but starts a little sooner, after 0.35 s instead of
    // 0.4 s.
    _tweenBar = eng::Tweens::To([bar] { return bar->sizeDelta(); }, [bar](eng::Vec2 value) { bar->SetSizeDelta(value); },
                                end, duration)
                    .SetEase(eng::Ease::InOutSine)
                    .SetDelay(0.35f)
                    .SetTarget(bar)
                    .OnUpdate([this] { MarkPassedRows(); })
                    .OnComplete([this] { OnScrollEffectComplete(); });
  } else {
    // With no bar there is no tween to wait for, so the active row is marked at once.
    OnScrollEffectComplete();
  }
}

void OverlayBelts::MarkPassedRows() {
  const float height = _barContainer ? _barContainer->sizeDelta().y : 0;
  // Stops before the active row, which is left to OnScrollEffectComplete(). The scan starts from
  // row 0 at each update, which is harmless because Cleared() ignores repeats.
  for (int i = 0; i < _activeIndex && i < static_cast<int>(_belts.size()); ++i) {
    // The thresholds rise with i, so the first row not reached ends the scan. A bar 250 high over
    // rows of 100 marks rows 0, 1 and 2.
    if (height < _itemHeight * static_cast<float>(i)) break;
    if (_belts[static_cast<size_t>(i)]) _belts[static_cast<size_t>(i)]->Cleared();
  }
}

void OverlayBelts::OnScrollEffectComplete() {
  if (!_activeItem) return;
  _activeItem->Cleared();
  _activeItem->Select();
}

void OverlayBelts::OnBeginDrag() {
  // The drag takes over from the scroll tween, which would otherwise keep pulling the view to its
  // target. The bar's tween runs on, so the rows are still marked.
  _tweenScroll.Kill();
  if (_scrollRect) _scrollRect->StopMovement();
}

void OverlayBelts::Close() {
  if (_scrollRectHandlers) _scrollRectHandlers->BeginDragHandler.Remove(this, &OverlayBelts::OnBeginDrag);
  _tweenBar.Kill();
  _tweenScroll.Kill();
  Overlay::Close();
}

#pragma once
// The belts ladder: every reward-ladder level as a row (the highest at the top) and a bar that
// fills up to the player's place, marking the rows it passes; the view scrolls to the player's
// level unless the player drags it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/overlays/Overlay.h"

class OverlayBeltsItem;
class RewardLadder;
class ScrollRectHandlers;
class TimedAnimation;
class XPSystem;

class OverlayBelts : public Overlay {
  ENG_TYPE(OverlayBelts, Overlay)

  RewardLadder* _ladder = nullptr;
  eng::Ref<eng::RectTransform> _content;
  eng::Ref<OverlayBeltsItem> _itemTemplate;
  eng::Ref<eng::ScrollRect> _scrollRect;
  eng::Ref<eng::RectTransform> _barContainer;
  XPSystem* xpSystem = nullptr;
  std::vector<eng::Ref<TimedAnimation>> fullLevelAnimations;

  void Fields(eng::FieldVisitor& v);

  // The base set-up, then the rows (see the header), the bar drawn above them.
  void OnCreate() override;
  void Open() override;
  void Close() override;

  // Rows are marked while the bar grows: row i once the bar is at least i row heights high.
  void MarkPassedRows();
  void OnScrollEffectComplete();
  void OnBeginDrag();

  const std::vector<eng::Ref<OverlayBeltsItem>>& Rows() const { return _belts; }
  int ActiveIndex() const { return _activeIndex; }

 private:
  void BuildRows();
  void IntroAnimation();
  std::vector<eng::Ref<OverlayBeltsItem>> _belts;
  eng::Ref<ScrollRectHandlers> _scrollRectHandlers;
  eng::Ref<OverlayBeltsItem> _activeItem;
  int _activeIndex = 0;
  float _itemHeight = 0;
  eng::Vec2 _initialBarSize{0, 0};
  eng::Tween _tweenBar;
  eng::Tween _tweenScroll;
};

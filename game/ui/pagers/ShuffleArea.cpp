/*
 * Runs a loop driven by the items: ShowNextItem subscribes to one item, shows it and starts the
 * slide, and that item's Done leads through OnItemDone to the next. No timer moves the carousel
 * on.
 */
#include "game/ui/pagers/ShuffleArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include <string>
#include "engine/tween/Tweens.h"

void ShuffleArea::Show() {
  ShowNextItem();
}

void ShuffleArea::ShowNextItem() {
  if (_items.empty() || _index < 0 || _index >= static_cast<int>(_items.size())) {
    if (_items.empty()) eng::Debug::LogWarning("ShuffleArea on " + gameObject().name + " has no items to show");
    _index = 0;
    return;
  }
  // Drops the previous item first, so that at most one item's Done is heard.
  Unsubscribe();
  ShuffleAreaItem* item = _items[static_cast<size_t>(_index)].Get();
  if (!item) {
    eng::Debug::LogWarning("ShuffleArea on " + gameObject().name + ": item " + std::to_string(_index) +
                           " is gone");
    return;
  }
  _activeItem.Reset(item);
  item->Done.Add(this, &ShuffleArea::OnItemDone);
  item->Show();
  _slide.Kill();
  const eng::Vec2 at = transform().localPosition().xy();
  // An item at local x 600 needs the strip at x -600; y is kept.
  _slide = eng::Tweens::LocalMove(gameObject(), {-item->transform().localPosition().x, at.y}, SLIDE_TIME)
               .SetEase(eng::Ease::InOutExpo);
}

void ShuffleArea::OnItemDone() {
  Unsubscribe();
  if (_items.empty()) return;
  _index += 1;
  if (_index >= static_cast<int>(_items.size())) _index = 0;
  // A single item wraps to index 0 and is not shown again until the next Show.
  if (_items.size() != 1) ShowNextItem();
}

void ShuffleArea::OnDestroy() {
  StateControllerConnection::OnDestroy();
  Unsubscribe();
}

void ShuffleArea::Unsubscribe() {
  if (ShuffleAreaItem* item = _activeItem.Get()) item->Done.Remove(this, &ShuffleArea::OnItemDone);
  _activeItem.Reset();
}

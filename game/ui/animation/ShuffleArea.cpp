/*
 * Runs as a loop between two methods: ShowNextItem subscribes to the current item's Done and shows
 * it, then OnItemDone unsubscribes, advances the index and calls ShowNextItem again.
 */
#include "game/ui/animation/ShuffleArea.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ShuffleArea::ShowNextItem() {
  if (_items.empty()) return;
  if (_index < 0 || _index >= static_cast<int>(_items.size())) _index = 0;
  // A repeated Show restarts the current item. Dropping the earlier subscription first keeps one
  // Done from advancing the index twice.
  if (ShuffleAreaItem* old = _activeItem.Get()) old->Done.Remove(this, &ShuffleArea::OnItemDone);
  _activeItem = _items[static_cast<size_t>(_index)];
  ShuffleAreaItem* item = _activeItem.Get();
  if (!item) return;
  item->Done.Add(this, &ShuffleArea::OnItemDone);
  item->Show();
  if (!_activeItem) return;  // the item's Show may end its own life
  eng::Tweens::KillTarget(gameObject());
  // The item's x is negated to centre it: an item at x = 300 needs the area at x = -300. The area
  // keeps its own y.
  const eng::Vec3 at = transform().localPosition();
  eng::Tweens::LocalMove(gameObject(), {-item->transform().localPosition().x, at.y}, SLIDE_TIME)
      .SetEase(eng::Ease::InOutExpo);
}

void ShuffleArea::OnItemDone() {
  if (ShuffleAreaItem* item = _activeItem.Get()) item->Done.Remove(this, &ShuffleArea::OnItemDone);
  _activeItem.Reset();
  ++_index;
  if (_index >= static_cast<int>(_items.size())) _index = 0;
  if (_items.size() != 1) ShowNextItem();
}

void ShuffleArea::OnDestroy() {
  StateControllerConnection::OnDestroy();
  if (ShuffleAreaItem* item = _activeItem.Get()) item->Done.Remove(this, &ShuffleArea::OnItemDone);
}

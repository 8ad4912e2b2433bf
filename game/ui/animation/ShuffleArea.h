#pragma once
// A carousel of items shown one after another while its UI states show: each item's turn slides
// the carousel so the item sits at its centre (0.7 s, InOutExpo) and calls the item's Show; the
// item's Done moves on to the next, back to the first after the last. A single item is shown once.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/StateControllerConnection.h"
#include "game/ui/animation/ShuffleAreaItem.h"

class ShuffleArea : public StateControllerConnection {
  ENG_TYPE(ShuffleArea, StateControllerConnection)

  static constexpr float SLIDE_TIME = 0.7f;

  std::vector<eng::Ref<ShuffleAreaItem>> _items;
  int _index = 0;

  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  void Show() override { ShowNextItem(); }
  void ShowNextItem();
  void OnItemDone();
  void OnDestroy() override;

  ShuffleAreaItem* ActiveItem() const { return _activeItem.Get(); }

 private:
  eng::Ref<ShuffleAreaItem> _activeItem;
};

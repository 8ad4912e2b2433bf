#pragma once
// A shuffle carousel: while its UI state shows, the strip (this object's transform) slides from
// item to item. Each item is shown in turn (its Show()), and when it reports Done the carousel moves
// on to the next one, back to the first after the last, for ever; a carousel of one item shows it
// once. A carousel with no items shows nothing (logged once as a content slip).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/StateControllerConnection.h"
#include "game/ui/animation/ShuffleAreaItem.h"

class ShuffleArea : public StateControllerConnection {
  ENG_TYPE(ShuffleArea, StateControllerConnection)

  static constexpr float SLIDE_TIME = 0.7f;

  std::vector<eng::Ref<ShuffleAreaItem>> _items;
  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  void Show() override;
  void ShowNextItem();
  void OnItemDone();
  void OnDestroy() override;

  int index() const { return _index; }
  ShuffleAreaItem* activeItem() const { return _activeItem.Get(); }

 private:
  void Unsubscribe();
  int _index = 0;
  eng::Ref<ShuffleAreaItem> _activeItem;
  eng::Tween _slide;
};

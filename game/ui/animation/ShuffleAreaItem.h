#pragma once
// One item of a shuffle carousel: the carousel calls Show when the item's turn comes, and the item
// calls DoneShowing (raising Done) when it has shown what it had to.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ShuffleAreaItem : public eng::Component {
  ENG_TYPE(ShuffleAreaItem, eng::Component)

  eng::Event<> Done;

  static void Methods(eng::MethodTable<ShuffleAreaItem>& m) { m.Add("DoneShowing", &ShuffleAreaItem::DoneShowing); }

  virtual void Show() {}
  virtual void DoneShowing() { Done.Invoke(); }
};

#pragma once
// Plays a list of presentation steps one after another. Positions: idle (no active step, position
// 0); running step k (its Next subscribed); ended (position = length, SequenceEnd raised). With
// `_loop` the end is replaced by idle at 0: the next NextItem starts the first step again.
// The sequence owns the steps' lifetime only through DestroyItems.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/sequence/SequenceItem.h"

class Sequence : public eng::Component {
  ENG_TYPE(Sequence, eng::Component)

  // Raised whenever NextItem finds no further step and `_loop` is off (again on every such call).
  eng::Event<> SequenceEnd;

  // Authored: the steps in order, whether the end goes back to idle, whether starting plays.
  std::vector<eng::Ref<SequenceItem>> _sequence;
  bool _loop = false;
  bool _autoplay = false;

  void Fields(eng::FieldVisitor& v) {
    v("_sequence", _sequence);
    v("_loop", _loop);
    v("_autoplay", _autoplay);
  }
  static void Methods(eng::MethodTable<Sequence>& m) { m.Add("NextItem", &Sequence::NextItem); }

  // Deactivates every listed step that is not kept.
  void OnCreate() override;
  // NextItem() when `_autoplay`.
  void OnStart() override;
  // Stops listening to the active step.
  void OnDestroy() override;

  // Leaves the active step (hidden unless kept) and starts the next one: shown unless kept, its
  // Activate called, and only then its Next subscribed. Past the end: SequenceEnd, or with `_loop`
  // back to idle at position 0 without activating anything.
  void NextItem();
  // Hides the step unless kept, then appends it.
  void AddItem(SequenceItem* item);
  // Unsubscribes every step and destroys the objects of those not kept; empties the list, forgets
  // the active step and puts the position back to 0: the next NextItem starts at the first step
  // appended afterwards, also within the same frame.
  void DestroyItems();

  int32_t ActiveId() const { return _activeId; }
  SequenceItem* activeItem() const { return _activeItem.Get(); }
  const std::vector<eng::Ref<SequenceItem>>& Items() const { return _sequence; }

 private:
  eng::Ref<SequenceItem> _activeItem;
  int32_t _activeId = 0;
};

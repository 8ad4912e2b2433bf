#include "game/ui/sequence/Sequence.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void Sequence::OnCreate() {
  for (auto& item : _sequence)
    if (item && !item->keepActive) item->gameObject().SetActive(false);
}

void Sequence::OnStart() {
  if (_autoplay) NextItem();
}

void Sequence::OnDestroy() {
  if (_activeItem) _activeItem->Next.Remove(this, &Sequence::NextItem);
}

void Sequence::NextItem() {
  if (SequenceItem* active = _activeItem.Get()) {
    active->Next.Remove(this, &Sequence::NextItem);
    if (!active->keepActive) active->gameObject().SetActive(false);
    _activeItem.Reset(nullptr);
    ++_activeId;
  }
  if (_activeId < 0 || static_cast<size_t>(_activeId) >= _sequence.size()) {
    if (_loop) {
      _activeId = 0;
      return;
    }
    SequenceEnd();
    return;
  }
  SequenceItem* item = _sequence[static_cast<size_t>(_activeId)].Get();
  if (!item) {
    // A destroyed or missing step counts as no step: it cannot raise Next, so the sequence would
    // stop here for good; skip it instead.
    ++_activeId;
    NextItem();
    return;
  }
  _activeItem.Reset(item);
  if (!item->keepActive) item->gameObject().SetActive(true);
  item->Activate();
  if (_activeItem.Get() == item) item->Next.Add(this, &Sequence::NextItem);
}

void Sequence::AddItem(SequenceItem* item) {
  if (!item) return;
  if (!item->keepActive) item->gameObject().SetActive(false);
  _sequence.emplace_back(item);
}

void Sequence::DestroyItems() {
  for (auto& ref : _sequence) {
    SequenceItem* item = ref.Get();
    if (!item) continue;
    item->Next.Remove(this, &Sequence::NextItem);
    if (!item->keepActive) eng::Destroy(&item->gameObject());
  }
  _sequence.clear();
  // Destruction is deferred: forget the active step now, or a NextItem in the same frame would
  // count it as running and skip the first fresh step (a kept step would be skipped for good).
  _activeItem.Reset(nullptr);
  _activeId = 0;
}

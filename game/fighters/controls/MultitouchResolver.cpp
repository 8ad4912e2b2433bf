/*
 * Owns the finger records by id and guards their lifetime while listeners run.
 */
#include "game/fighters/controls/MultitouchResolver.h"

FingerData* MultitouchResolver::GetFingerData(int id, bool create) {
  auto it = _fingers.find(id);
  if (it != _fingers.end()) return it->second.get();
  if (!create) return nullptr;
  auto record = std::make_shared<FingerData>(id);
  FingerData* raw = record.get();
  _fingers.emplace(id, std::move(record));
  return raw;
}

void MultitouchResolver::RemoveFingerData(int id) {
  _fingers.erase(id);
}

void MultitouchResolver::Dispatch(MultitouchEvent& event, FingerData& data) {
  if (!event.hasSubscribers()) return;
  std::shared_ptr<FingerData> keep;
  auto it = _fingers.find(data.GetFingerId());
  // Shares ownership only if `data` is the record in the map; for any other object `keep` stays
  // empty and the caller must keep it alive.
  if (it != _fingers.end() && it->second.get() == &data) keep = it->second;
  event.Invoke(data);
}

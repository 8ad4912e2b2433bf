/*
 * Keeps the choice by id instead of by list position, so reordering the types does not change what
 * the player selected.
 */
#include "game/fighters/controls/ControlsCollection.h"

#include "engine/storage/Prefs.h"

ControlType* ControlsCollection::GetActiveControlType() const {
  const std::string stored = eng::Prefs::GetString(SaveKey(), "");
  if (ControlType* found = GetControlTypeById(stored)) return found;
  return _types.empty() ? nullptr : _types.front();
}

void ControlsCollection::SetActiveControlType(const ControlType* type) {
  if (!type) return;
  eng::Prefs::SetString(SaveKey(), type->id);
}

ControlType* ControlsCollection::GetControlTypeById(const std::string& typeId) const {
  // Empty entries are passed over; of two types sharing an id the later one can never be found
  // here.
  for (ControlType* type : _types)
    if (type && type->id == typeId) return type;
  return nullptr;
}

ControlType* ControlsCollection::GetControlTypeByIndex(int index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= _types.size()) return nullptr;
  return _types[static_cast<size_t>(index)];
}

int ControlsCollection::GetIndexOfControlType(const ControlType* type) const {
  // Without this test a null argument would match an empty entry.
  if (!type) return -1;
  for (size_t i = 0; i < _types.size(); ++i)
    if (_types[i] == type) return static_cast<int>(i);
  return -1;
}

/*
 * Derives the level from the stored XP total whenever it is asked for, so no separate level can
 * drift out of step with it. GiveXP is the one place that writes the total, and it compares the
 * level before and after to decide which events to raise. The lookups rely on the thresholds being
 * in ascending order.
 */
#include "game/progression/XPSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/framework/CountedObject.h"

namespace {
const std::string KEY = std::string(XPSystem::SAVE_PREFIX) + "amount";
}

int XPSystem::GetXP() const {
  return eng::Prefs::GetInt(KEY, 0);
}

int XPSystem::GetMaxXP() const {
  if (_items.empty()) {
    eng::Debug::LogError("XPSystem " + name + " has no levels: add at least the level with neededXP 0");
    return 0;
  }
  return _items.back().neededXP;
}

void XPSystem::GiveXP(int value, bool silent) {
  // Taken before the write, since the old level cannot be worked out afterwards.
  const int oldIndex = GetIndexOfItem(GetItemFromValue(GetXP()));
  eng::Prefs::SetInt(KEY, std::min(GetMaxXP(), CountedObject::SaturatingAdd(GetXP(), value)));
  Update.Invoke();
  const int newIndex = GetIndexOfItem(GetItemFromValue(GetXP()));
  if (newIndex == oldIndex || silent) return;
  // Going from level 1 to 3 raises LevelGained twice and ChangeLevel once; falling from 3 to 1
  // raises only ChangeLevel.
  for (int i = oldIndex; i < newIndex; ++i) LevelGained.Invoke();
  ChangeLevel.Invoke();
}

const XPSystem::XPItem* XPSystem::GetItemFromValue(int xp) const {
  // With thresholds 0, 100 and 300, an XP of 150 stops at 300 and gives the item of 100.
  for (size_t i = 0; i < _items.size(); ++i)
    if (_items[i].neededXP > xp) return i == 0 ? nullptr : &_items[i - 1];
  return _items.empty() ? nullptr : &_items.back();
}

int XPSystem::GetIndexOfItem(const XPItem* item) const {
  // Compares addresses, so the item must point into this table; a copy or null gives -1.
  for (size_t i = 0; i < _items.size(); ++i)
    if (&_items[i] == item) return static_cast<int>(i);
  return -1;
}

const XPSystem::XPItem* XPSystem::GetItemAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
  return &_items[static_cast<size_t>(index)];
}

// The two thresholds must differ, as their difference is the divisor.
float XPSystem::GetProgress(const XPItem& from, const XPItem& to, float xp) {
  return (xp - static_cast<float>(from.neededXP)) / static_cast<float>(to.neededXP - from.neededXP);
}

float XPSystem::GetProgressFromXP(int xp) const {
  const XPItem* level = GetItemFromValue(xp);
  // Below the first threshold the index is -1 and next becomes the first item, so level needs its
  // own null test. With thresholds 100 and 300, an XP of 150 gives 50 / 200 = 0.25.
  const XPItem* next = GetItemAt(GetIndexOfItem(level) + 1);
  if (!level || !next) return 0;
  return GetProgress(*level, *next, static_cast<float>(xp));
}

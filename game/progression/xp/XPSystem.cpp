/*
 * Turns a stored XP total into levels and climbs the reward ladder when the total reaches new
 * ones. GiveXP writes the total; the level itself is not stored but looked up in _items on each
 * call. Lookups go from total to item pointer to index, and neighbours are found by index, which
 * works only while the thresholds ascend.
 */
#include "game/progression/xp/XPSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/economy/CountedObject.h"
#include "game/progression/rewards/RewardLadder.h"

namespace {
// The asset's name is not part of the key, so two XPSystem assets would share one total.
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
  // Taken before the write, because the old level can only be derived from the old total.
  const int oldIndex = GetIndexOfItem(GetItemFromValue(GetXP()));
  const int total = CountedObject::SaturatingAdd(GetXP(), value);
  // With thresholds 0, 100 and 250, a total of 240 plus 50 is stored as 250, and 30 minus 50 as 0.
  // An empty table has the maximum 0, so any call then stores 0.
  eng::Prefs::SetInt(KEY, std::max(0, std::min(GetMaxXP(), total)));
  Update.Invoke();
  const int newIndex = GetIndexOfItem(GetItemFromValue(GetXP()));
  if (newIndex == oldIndex || silent) return;
  if (newIndex > oldIndex) {
    // Going from level 1 to level 3 climbs two steps, so no reward step in between is skipped.
    if (_ladder)
      for (int i = oldIndex; i < newIndex; ++i) _ladder->ClimbAStep();
    else
      eng::Debug::LogError("XPSystem " + name + " has no _ladder: the levels gained climb nothing");
  }
  ChangeLevel.Invoke();
}

const XPSystem::XPItem* XPSystem::GetItemFromValue(int xp) const {
  // With thresholds 0, 100 and 250, xp 120 stops at item 2 and returns item 1. An xp equal to a
  // threshold already belongs to that level.
  for (size_t i = 0; i < _items.size(); ++i)
    if (_items[i].neededXP > xp) return i == 0 ? nullptr : &_items[i - 1];
  return _items.empty() ? nullptr : &_items.back();
}

int XPSystem::GetIndexOfItem(const XPItem* item) const {
  // Compares addresses, so a copy of an item is not found.
  for (size_t i = 0; i < _items.size(); ++i)
    if (&_items[i] == item) return static_cast<int>(i);
  return -1;
}

const XPSystem::XPItem* XPSystem::GetItemAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
  return &_items[static_cast<size_t>(index)];
}

int XPSystem::GetNeededXP() const {
  // Below the first threshold the current index is -1, which makes item 0 the next one.
  if (const XPItem* next = GetNextItem()) return next->neededXP;
  if (const XPItem* current = GetCurrentItem()) return current->neededXP;
  return _items.empty() ? 0 : _items.front().neededXP;
}

float XPSystem::GetProgress(const XPItem& from, const XPItem& to, float xp) {
  // Converted before subtracting, so thresholds far apart cannot overflow an int.
  const float span = static_cast<float>(to.neededXP) - static_cast<float>(from.neededXP);
  if (span == 0) return 0;
  return (xp - static_cast<float>(from.neededXP)) / span;
}

float XPSystem::GetProgressFromXP(int xp) const {
  const XPItem* level = GetItemFromValue(xp);
  const XPItem* next = GetItemAt(GetIndexOfItem(level) + 1);
  if (!level || !next) return 0;
  // Between thresholds 100 and 250, xp 175 gives 75 / 150 = 0.5.
  return GetProgress(*level, *next, static_cast<float>(xp));
}

void XPSystem::ValidateContent(eng::ContentIssues& issues) {
  if (_items.empty()) {
    issues.Report("_items", "expected at least the first level, with neededXP 0");
    // The checks below read the first item, which an empty table lacks.
    return;
  }
  if (_items.front().neededXP != 0)
    issues.Report("_items/0/neededXP", "expected 0 (the first level starts at no XP), found " +
                                           std::to_string(_items.front().neededXP));
  // Equal thresholds are reported too, since the lookup would never return the first of the two.
  for (size_t i = 1; i < _items.size(); ++i)
    if (_items[i].neededXP <= _items[i - 1].neededXP)
      issues.Report("_items/" + std::to_string(i) + "/neededXP",
                    "expected more than the level before (" + std::to_string(_items[i - 1].neededXP) +
                        "), found " + std::to_string(_items[i].neededXP));
  if (!_ladder) {
    issues.Report("_ladder", "expected the reward ladder the levels climb; it is not set");
  } else if (_ladder->GetAllSteps().size() != _items.size()) {
    issues.Report("_items", "expected one level per step of " + _ladder->path + " (" +
                                std::to_string(_ladder->GetAllSteps().size()) + "), found " +
                                std::to_string(_items.size()));
  }
}

void XPSystem::Fields(eng::FieldVisitor& v) {
  v("_items", _items);
  v("_ladder", _ladder);
}

#pragma once
// The player's experience: one integer total kept in the local preference store under
// "xpsystem_amount" and read through on every access, turned into a level by an ascending table of
// thresholds (the first is 0). The total never exceeds the last threshold.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class XPSystem : public eng::Asset {
  ENG_TYPE(XPSystem, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "xpsystem_";

  struct XPItem {
    int neededXP = 0;
    void Fields(eng::FieldVisitor& v) { v("neededXP", neededXP); }
  };

  // Raised after every change of the total, also when nothing changed.
  eng::Event<> Update;
  // Raised after a non-silent change that moved the total into another level, after one
  // LevelGained per level gained (the reward ladder climbs one step on each).
  eng::Event<> ChangeLevel;
  eng::Event<> LevelGained;
  std::vector<XPItem> _items;
  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  int GetXP() const;
  // Stores min(total + value, GetMaxXP()), raises Update, then (unless silent) the level events.
  void GiveXP(int value, bool silent);
  // The last threshold; 0 for an empty table (an authoring fault, logged).
  int GetMaxXP() const;
  // The level of xp: the last item whose threshold is not above xp; nullptr below the first.
  const XPItem* GetItemFromValue(int xp) const;
  int GetIndexOfItem(const XPItem* item) const;
  const XPItem* GetItemAt(int index) const;
  const XPItem* GetCurrentItem() const { return GetItemFromValue(GetXP()); }
  int GetCurrentItemIndex() const { return GetIndexOfItem(GetCurrentItem()); }
  const XPItem* GetNextItem() const { return GetItemAt(GetCurrentItemIndex() + 1); }
  // (xp - from) / (to - from), unclamped.
  static float GetProgress(const XPItem& from, const XPItem& to, float xp);
  // Progress of xp from its level's threshold to the next one; 0 at the last level.
  float GetProgressFromXP(int xp) const;
  float GetCurrentProgress() const { return GetProgressFromXP(GetXP()); }
};

#pragma once
// The player's experience: one integer total kept in the local preference store under
// "xpsystem_amount" and read through on every access (the asset holds no copy), turned into a level
// by an ascending table of thresholds (the first is 0). Level i is step i of the reward ladder, so
// there are as many levels as ladder steps, and every level gained climbs the ladder one step. The
// total stays within 0 .. GetMaxXP(). Main thread only.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"

class RewardLadder;

class XPSystem : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(XPSystem, eng::Asset)

  static constexpr const char* SAVE_PREFIX = "xpsystem_";

  struct XPItem {
    int neededXP = 0;  // the total at which the level starts
    void Fields(eng::FieldVisitor& v) { v("neededXP", neededXP); }
  };

  // Raised after every change of the total, also when nothing changed.
  eng::Event<> Update;
  // Raised after a non-silent change that moved the total into another level, after the ladder
  // climbed one step per level gained.
  eng::Event<> ChangeLevel;
  std::vector<XPItem> _items;
  RewardLadder* _ladder = nullptr;
  void Fields(eng::FieldVisitor& v);

  int GetXP() const;
  // In this order: stores clamp(total + value, 0, GetMaxXP()), raises Update, then, unless silent
  // or the level is unchanged, climbs the ladder once per level gained (none for a loss) and raises
  // ChangeLevel. A total below 0 would name no level, and climbing back from there would climb the
  // ladder for a level already reached, so 0 is the floor.
  void GiveXP(int value, bool silent);
  // The last threshold; 0 for an empty table (an authoring fault, logged).
  int GetMaxXP() const;
  // The level of xp: the last item whose threshold is not above xp; nullptr below the first.
  const XPItem* GetItemFromValue(int xp) const;
  // The item's position; -1 for nullptr or an item of another table.
  int GetIndexOfItem(const XPItem* item) const;
  // nullptr outside the table.
  const XPItem* GetItemAt(int index) const;
  const XPItem* GetCurrentItem() const { return GetItemFromValue(GetXP()); }
  int GetCurrentItemIndex() const { return GetIndexOfItem(GetCurrentItem()); }
  // The item after / before the current level; nullptr at the last / first level.
  const XPItem* GetNextItem() const { return GetItemAt(GetCurrentItemIndex() + 1); }
  const XPItem* GetPreviousItem() const { return GetItemAt(GetCurrentItemIndex() - 1); }
  // The next level's threshold, or the current one's at the last level (0 without levels).
  int GetNeededXP() const;
  const std::vector<XPItem>& GetAllItems() const { return _items; }
  // (xp - from) / (to - from), unclamped; 0 when both thresholds are equal.
  static float GetProgress(const XPItem& from, const XPItem& to, float xp);
  // Progress of xp from its level's threshold to the next one, in [0, 1); 0 at the last level.
  float GetProgressFromXP(int xp) const;
  float GetCurrentProgress() const { return GetProgressFromXP(GetXP()); }

  // The table starts at 0 and ascends strictly, and holds one level per ladder step.
  void ValidateContent(eng::ContentIssues& issues) override;
};

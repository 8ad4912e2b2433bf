#pragma once
// Turns the prizes of the backend inventory (items whose custom data carry "Rank", the 1-based board
// position, "Date" and "Version") into prizes, remembers which were granted and maps ranks to reward
// bundles. A prize is granted only when its screen claims it (ItemGranted); the flag
// "prizemanager_" + item id + "_" + version keeps it granted across restarts, and a new version of
// the same item is a new prize.
//
// An item whose "Rank" is missing, is not a whole number from 1, or has no bundle in the table is
// refused: it is never pending, and an error naming the item is logged once per run.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/framework/managers/ManagerInstance.h"
#include "game/progression/prizes/PrizeItem.h"

class RankedRewards;
class Rewards;

class PrizeManager : public ManagerInstance<PrizeManager> {
  ENG_TYPE(PrizeManager, ManagerInstance<PrizeManager>)

  static constexpr const char* SAMPLE_DATE = "Tue Nov 19 2019 00:05:41 GMT+0000 (Coordinated Universal Time)";

  RankedRewards* rankedRewards = nullptr;
  void Fields(eng::FieldVisitor& v);

  // The pending prizes in inventory order: loaded, not granted, and with a rank the table covers.
  // Empty while the inventory is not loaded. Only reads.
  std::vector<sdk::InventoryItem> GetItemsNotGranted();
  bool WasItemGranted(const sdk::InventoryItem& item);
  // Stores the item as granted.
  void ItemGranted(const sdk::InventoryItem& item);
  // The prize of an inventory item; nullopt (logged) for an item without a valid "Rank".
  std::optional<PrizeItem> GetPrizeItem(const sdk::InventoryItem& item);
  // A sample prize for showing the screen in tests and tools: a random rank 0..8 and SAMPLE_DATE.
  PrizeItem GetSamplePrizeItem();
  // The bundle the prize wins; nullptr when the table has none for its rank.
  Rewards* GetRewards(const PrizeItem& prize) const;
  // The date of the board before the given one ("Tue Nov 19 2019 00:05:41 GMT..." gives Nov 18) in
  // the current language: "11月 18号" in Chinese, "Nov, 18" otherwise. Read and shifted in UTC, so
  // the day does not depend on the device's time zone. Empty for an empty or unreadable text.
  static std::string GetWellFormattedDate(const std::string& date);

  std::string SaveKey(const sdk::InventoryItem& item) const;

 private:
  static std::optional<int> ParseRank(const sdk::InventoryItem& item);
  void Refuse(const sdk::InventoryItem& item, const std::string& why);
  std::string MakePositionText(int rank, const std::string& date) const;
  std::set<std::string> _refused;
};

#pragma once
// One ranked prize as a screen shows it: the 0-based leaderboard rank, the board's date text as the
// backend sent it, the position text ("#" + rank + 1, then " - " and the date of the board) and the
// inventory item it came from (none for a sample prize).
#include <optional>
#include <string>

#include "sdk/BackendRecords.h"

struct PrizeItem {
  int rank = 0;
  std::string date;
  std::string positionText;
  std::optional<sdk::InventoryItem> itemInstance;
};

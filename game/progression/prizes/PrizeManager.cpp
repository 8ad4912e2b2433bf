/*
 * Filters the inventory down to prizes that can still be claimed and builds what a prize screen
 * shows for each. GetItemsNotGranted drops granted items, then runs the rest through GetPrizeItem
 * and GetRewards, and Refuse logs those that fail. The granted flag and the refusal log share
 * SaveKey, so both work per item id and version. Nothing here sets the flag while listing: an item
 * stays pending until ItemGranted is called for it.
 */
#include "game/progression/prizes/PrizeManager.h"

#include <array>
#include <cctype>
#include <charconv>
#include <ctime>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/online/InventoryManager.h"
#include "game/progression/prizes/RankedRewards.h"

namespace {
// The index is the 0-based tm_mon, both when a date is parsed and when it is printed.
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Version(const sdk::InventoryItem& item) {
  auto it = item.customData.find("Version");
  return it == item.customData.end() ? std::string() : it->second;
}

// "Tue Nov 19 2019 00:05:41 GMT..." as UTC seconds; nullopt when the text has another form.
std::optional<std::time_t> ParseBoardDate(const std::string& text) {
  // Cuts off the zone offset; without a '+', find returns npos and the whole text is kept. Words
  // after the clock, such as "GMT", are left unread, and the weekday is read but not compared with
  // the date.
  std::istringstream in(text.substr(0, text.find('+')));
  std::string weekday, month, clock;
  int day = 0, year = 0;
  if (!(in >> weekday >> month >> day >> year >> clock)) return std::nullopt;
  int mon = -1;
  for (size_t i = 0; i < MONTHS.size(); ++i)
    if (month == MONTHS[i]) mon = static_cast<int>(i);
  int hour = 0, minute = 0, second = 0;
  char c1 = 0, c2 = 0;
  std::istringstream hms(clock);
  // mon is still -1 when the month matched no name. Second 60 is let through as a leap second. A
  // day past the end of a shorter month also passes, and timegm carries it over: Feb 30 2019
  // becomes Mar 2.
  if (mon < 0 || day < 1 || day > 31 || year < 1970 || year > 9999 || !(hms >> hour >> c1 >> minute >> c2 >> second) ||
      c1 != ':' || c2 != ':' || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = mon;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Takes the fields as UTC, where mktime would apply the device's time zone.
  return timegm(&tm);
}
}  // namespace

void PrizeManager::Fields(eng::FieldVisitor& v) {
  v("rankedRewards", rankedRewards);
}

// Item "cup" with version "3" gives the prefix followed by "cup_3"; without a version the key ends
// in "_". Changing this format would make granted prizes pending again, since their stored flags
// would no longer be found.
std::string PrizeManager::SaveKey(const sdk::InventoryItem& item) const {
  return GetSavePrefix() + item.itemId + "_" + Version(item);
}

bool PrizeManager::WasItemGranted(const sdk::InventoryItem& item) {
  return eng::Prefs::GetInt(SaveKey(item), 0) == 1;
}

void PrizeManager::ItemGranted(const sdk::InventoryItem& item) {
  eng::Prefs::SetInt(SaveKey(item), 1);
}

// Converts the 1-based position to a 0-based rank: "3" gives 2. from_chars must consume the whole
// text, so "3a", " 3" and an empty text fail, as do "0" and a number too large for int.
std::optional<int> PrizeManager::ParseRank(const sdk::InventoryItem& item) {
  auto it = item.customData.find("Rank");
  if (it == item.customData.end()) return std::nullopt;
  const std::string& text = it->second;
  int position = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
  if (error != std::errc() || end != text.data() + text.size() || position < 1) return std::nullopt;
  return position - 1;
}

void PrizeManager::Refuse(const sdk::InventoryItem& item, const std::string& why) {
  // insert reports false for a key already in the set, which keeps repeated polling from logging
  // the same prize again. A new version has a new key and is logged anew.
  if (!_refused.insert(SaveKey(item)).second) return;
  eng::Debug::LogError("PrizeManager: prize " + item.itemId + " (version \"" + Version(item) + "\") refused: " + why);
}

std::vector<sdk::InventoryItem> PrizeManager::GetItemsNotGranted() {
  std::vector<sdk::InventoryItem> pending;
  if (!InventoryManager::HasInstance()) return pending;
  InventoryManager* inventory = InventoryManager::script();
  if (!inventory || !inventory->IsLoaded()) return pending;
  for (const sdk::InventoryItem& item : inventory->GetItems()) {
    // Checked before parsing, so an item already granted is skipped without an error even if its
    // rank is no longer readable or covered.
    if (WasItemGranted(item)) continue;
    std::optional<PrizeItem> prize = GetPrizeItem(item);
    if (!prize) continue;
    if (!GetRewards(*prize)) {
      // Back to the 1-based position, to match the "Rank" in the item's data.
      Refuse(item, "no ranked reward covers rank " + std::to_string(prize->rank + 1));
      continue;
    }
    pending.push_back(item);
  }
  return pending;
}

std::optional<PrizeItem> PrizeManager::GetPrizeItem(const sdk::InventoryItem& item) {
  std::optional<int> rank = ParseRank(item);
  if (!rank) {
    // ParseRank returns nullopt for a missing and for a malformed rank alike; the second lookup
    // tells the two apart for the message.
    auto it = item.customData.find("Rank");
    Refuse(item, it == item.customData.end() ? std::string("its custom data has no \"Rank\"")
                                             : "\"Rank\" is \"" + it->second + "\", expected a whole number from 1");
    return std::nullopt;
  }
  PrizeItem prize;
  prize.rank = *rank;
  auto date = item.customData.find("Date");
  // The date is optional: without it the prize is still valid and its position text is just "#"
  // and the position.
  if (date != item.customData.end()) prize.date = date->second;
  prize.positionText = MakePositionText(prize.rank, prize.date);
  prize.itemInstance = item;
  return prize;
}

PrizeItem PrizeManager::GetSamplePrizeItem() {
  PrizeItem prize;
  prize.rank = eng::Random::Range(0, 9);
  prize.date = SAMPLE_DATE;
  prize.positionText = MakePositionText(prize.rank, prize.date);
  return prize;
}

Rewards* PrizeManager::GetRewards(const PrizeItem& prize) const {
  return rankedRewards ? rankedRewards->GetRewardsForRank(prize.rank) : nullptr;
}

std::string PrizeManager::MakePositionText(int rank, const std::string& date) const {
  // Widened before adding 1, so the largest int rank does not overflow.
  std::string text = "#" + std::to_string(static_cast<long long>(rank) + 1);
  const std::string formatted = GetWellFormattedDate(date);
  if (!formatted.empty()) text += " - " + formatted;
  return text;
}

// "Tue Nov 19 2019 00:05:41" becomes Nov 18 00:05:41 and is shown as "Nov, 18"; a board dated Jan
// 1 gives "Dec, 31". Working on UTC seconds lets the calendar functions handle month and year
// ends, and each day is exactly 86400 seconds because UTC has no daylight saving.
std::string PrizeManager::GetWellFormattedDate(const std::string& date) {
  if (date.empty()) return {};
  std::optional<std::time_t> board = ParseBoardDate(date);
  if (!board) {
    eng::Debug::LogWarning("PrizeManager: the prize date \"" + date + "\" cannot be read; it is not shown");
    return {};
  }
  // The prize is handed out after the board of the previous day closed.
  const std::time_t previousDay = *board - 24 * 60 * 60;
  std::tm tm{};
  gmtime_r(&previousDay, &tm);
  eng::Localization* texts = eng::Localization::TryCurrent();
  // Matches every language code that starts with "zh", whatever region or script follows. Without
  // a localization the English form is used.
  if (texts && texts->currentLanguageCode().rfind("zh", 0) == 0)
    return std::to_string(tm.tm_mon + 1) + "月 " + std::to_string(tm.tm_mday) + "号";
  const std::string day = (tm.tm_mday < 10 ? "0" : "") + std::to_string(tm.tm_mday);
  return std::string(MONTHS[static_cast<size_t>(tm.tm_mon)]) + ", " + day;
}

#pragma once
// The records the backend's answers carry, and their reading from the wire. An answer is outside
// input: every Read checks each field it takes (presence, type, range) and, on the first problem,
// returns nullopt with `problem` naming the field by its JSON path and what was expected, e.g.
// "Leaderboard[2].Position: expected an integer from 0, got -3". Fields the game does not use are
// ignored. Values are 32-bit integers on the wire; anything outside that range is refused.
#include <ctime>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct LoginResult {
  std::string playerId;
  bool newlyCreated = false;
  std::string sessionTicket;  // a secret: never logged
};

struct AccountInfo {
  std::string playerId;
  std::string socialId;  // the linked social-network account; empty when none is linked
  bool HasSocial() const { return !socialId.empty(); }
};

struct PlayerProfile {
  std::string playerId;
  std::string displayName;  // empty when the player has none yet
};

struct StatisticValue {
  std::string name;
  int value = 0;
};

struct LeaderboardRow {
  std::string playerId;
  int statValue = 0;
  int position = 0;  // 0-based rank
  std::string displayName;
  std::string avatarUrl;
};

struct LeaderboardResult {
  std::vector<LeaderboardRow> rows;
  std::optional<std::time_t> nextReset;  // UTC seconds; none for a board that never resets
};

struct InventoryItem {
  std::string itemId;
  std::string itemInstanceId;
  std::string catalogVersion;
  std::string displayName;
  std::optional<int> remainingUses;
  std::map<std::string, std::string> customData;  // texts by key ("Rank", "Date", "Version" for prizes)
};

namespace BackendRecords {

std::optional<LoginResult> ReadLogin(const nlohmann::json& answer, std::string& problem);
std::optional<AccountInfo> ReadAccountInfo(const nlohmann::json& answer, std::string& problem);
std::optional<PlayerProfile> ReadPlayerProfile(const nlohmann::json& answer, std::string& problem);
// The display name the service now holds.
std::optional<std::string> ReadDisplayName(const nlohmann::json& answer, std::string& problem);
std::optional<LeaderboardResult> ReadLeaderboard(const nlohmann::json& answer, std::string& problem);
std::optional<std::vector<StatisticValue>> ReadStatistics(const nlohmann::json& answer, std::string& problem);
std::optional<std::vector<InventoryItem>> ReadInventory(const nlohmann::json& answer, std::string& problem);

// "2026-12-28T00:00:00Z" (UTC, whole seconds; a fraction and the offsets "+00:00" are accepted on
// reading). Reading gives nullopt for any other form.
std::string FormatUtc(std::time_t time);
std::optional<std::time_t> ParseUtc(const std::string& text);

}  // namespace BackendRecords
}  // namespace sdk

#pragma once
// The local stand-in of the backend service: players, display names, statistics with their
// leaderboards, and inventories in one SQLite file of their own (not the preferences), answered
// through the service queue after the current delay, on the main thread. A request is handled when
// its answer falls due, so answers see the requests answered before them; whether it fails is
// decided when it is made (the service failing, that call failing, or the platform reporting no
// internet), and a failure is an error answer, never silence. Every statement is parameterised.
//
// Leaderboards rank a statistic's values of its current period, highest first (ties: the earlier
// update first). A statistic resets by its configured period (UTC day, week from Monday, month);
// its values aggregate as configured (default: the last value wins, never reset). The signed-in
// player always appears around himself, with 0 when he has no value yet. Display names are 3 to 25
// ASCII letters, digits, spaces, "-" and "_", without a space at either end or two in a row (what
// the game sends), and unique among players ("NameNotAvailable").
// Sessions last while this object lives. Main thread only.
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "sdk/BackendService.h"
#include "sdk/ServiceQueue.h"

struct sqlite3;
namespace eng {
class DataDirLock;
}

namespace sdk {

class LocalBackend : public BackendService {
 public:
  static constexpr const char* FILE_NAME = "backend.db";
  enum class ResetPeriod { Never, Day, Week, Month };
  enum class Aggregation { Last, Max, Min, Sum };

  // An empty file keeps everything in memory for this object's life. A new file is created
  // owner-only (0600), and the folder's DataDirLock is held while it is open. A file that cannot be
  // used as a database is moved aside (logged) and a new one started; one that cannot be opened at
  // all, or whose folder another process holds, leaves the service in memory, with an error logged.
  LocalBackend(ServiceQueue& queue, const std::filesystem::path& file);
  ~LocalBackend() override;
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  void Call(const std::string& api, const nlohmann::json& request, Result onResult, Error onError) override;

  // Apply to calls made from now on.
  void SetDelayFrames(int frames);
  int DelayFrames() const { return _delayFrames; }
  void SetFailing(bool failing) { _failing = failing; }
  void SetFailingCall(const std::string& api, bool failing);

  // UTC seconds now; the system clock by default.
  void SetClock(std::function<std::time_t()> now) { _now = std::move(now); }
  void ConfigureStatistic(const std::string& name, ResetPeriod period, Aggregation aggregation);

  // Direct edits of the service's data, as its operator would make them (tests, tools); they take
  // effect at once. AddPlayer gives the new player's id; the others false when the player is unknown.
  std::string AddPlayer(const std::string& displayName);
  bool SetStatistic(const std::string& playerId, const std::string& name, int value);
  bool GrantItem(const std::string& playerId, const std::string& itemId, const std::string& catalogVersion,
                 const std::string& displayName, const std::map<std::string, std::string>& customData = {});
  // The player signed in with this device id on Android ("" when none).
  std::string PlayerOfDevice(const std::string& deviceId);
  std::string DisplayNameOf(const std::string& playerId);

  // The requests received, in order, each with "call" and its fields; tickets, tokens and
  // passwords read "[redacted]".
  const std::vector<nlohmann::json>& Requests() const { return _requests; }
  int CallCount(const std::string& api) const;
  void ClearRequests() { _requests.clear(); }
  bool IsPersistent() const { return _persistent; }

 private:
  struct StatisticConfig {
    ResetPeriod period = ResetPeriod::Never;
    Aggregation aggregation = Aggregation::Last;
  };
  struct Answer {
    nlohmann::json result;
    BackendError error;
    bool ok = true;
  };
  class Statement;
  static Answer Failed(int code, const char* error, std::string message);
  static Answer Ok(nlohmann::json result);

  bool OpenFile(const std::filesystem::path& file);
  bool CreateSchema();
  Answer Handle(const std::string& api, const nlohmann::json& request);
  Answer Login(const std::string& api, const nlohmann::json& request);
  Answer RegisterUser(const nlohmann::json& request);
  Answer LinkSocial(const std::string& player, const nlohmann::json& request);
  Answer AccountInfo(const std::string& player);
  Answer PlayerProfile(const nlohmann::json& request);
  Answer UpdateDisplayName(const std::string& player, const nlohmann::json& request);
  Answer UpdateStatistics(const std::string& player, const nlohmann::json& request);
  Answer Leaderboard(const std::string& player, const nlohmann::json& request, bool aroundPlayer);
  Answer PlayerStatistics(const std::string& player, const nlohmann::json& request);
  Answer Inventory(const std::string& player);

  std::string NewPlayer(const std::string& displayName);
  bool PlayerExists(const std::string& playerId);
  bool WriteStatistic(const std::string& player, const std::string& name, int value, bool aggregate);
  StatisticConfig ConfigOf(const std::string& name) const;
  std::time_t PeriodStart(ResetPeriod period) const;
  std::time_t NextPeriodStart(ResetPeriod period) const;
  std::string SocialIdOfToken(const std::string& token) const;

  ServiceQueue& _queue;
  sqlite3* _db = nullptr;
  bool _persistent = false;
  std::shared_ptr<eng::DataDirLock> _lock;  // the database's folder, held while the file is open
  int _delayFrames = 1;
  bool _failing = false;
  std::set<std::string> _failingCalls;
  std::function<std::time_t()> _now;
  std::map<std::string, StatisticConfig> _statistics;
  std::map<std::string, std::string> _sessions;  // ticket -> player id
  long long _sequence = 0;
  std::vector<nlohmann::json> _requests;
  std::shared_ptr<LocalBackend*> _self = std::make_shared<LocalBackend*>(this);
};

}  // namespace sdk

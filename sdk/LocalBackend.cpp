/*
 * Answers the game's backend calls from an SQLite database. Call records the request, decides at
 * once whether it is refused and posts the rest to the ServiceQueue; when that runs, Handle routes
 * by API name, turns the session ticket into a player and lets one method per call build the
 * Answer for the callback. Tickets live in the _sessions map, while players, statistics and
 * inventory are tables. _sequence numbers the statistic writes and so settles ties on a
 * leaderboard. Setup methods such as SetStatistic and GrantItem write to the same tables directly,
 * without delay or ticket.
 */
#include "sdk/LocalBackend.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/PrefTable.h"
#include "sdk/BackendRecords.h"

namespace sdk {

using nlohmann::json;

namespace {

// The largest MaxResultsCount a leaderboard request may ask for; a larger one is refused, not cut
// down.
constexpr int MAX_ROWS = 100;
constexpr size_t MAX_ID_LENGTH = 100;

// Gives two hex digits per random byte: 8 bytes make a 16-character player id, 32 bytes a
// 64-character ticket. sodium_bin2hex also writes a closing zero, hence the extra character that
// is popped afterwards.
std::string RandomHex(size_t bytes, bool upper) {
  std::vector<unsigned char> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
  hex.pop_back();
  if (upper)
    for (char& c : hex) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return hex;
}

BackendError MakeError(int code, std::string error, std::string message) {
  return BackendError{code, std::move(error), std::move(message)};
}

// A field of a request: present with the right type, or the reason it is not.
std::optional<std::string> TextField(const json& request, const char* key, std::string& problem) {
  auto it = request.find(key);
  if (it == request.end() || !it->is_string()) {
    problem = std::string(key) + " is required (a text)";
    return std::nullopt;
  }
  // An empty text counts as present; callers that need content test for it themselves. On success
  // problem is left as it was.
  return it->get<std::string>();
}

// The range is tested in 64 bits before narrowing, so 3000000000 is refused and does not wrap to a
// negative int. A number written as 5.0 is refused too, because JSON holds it as a float.
std::optional<int> IntField(const json& request, const char* key, int min, int max, std::string& problem) {
  auto it = request.find(key);
  if (it == request.end() || !it->is_number_integer() || it->get<long long>() < min ||
      it->get<long long>() > max) {
    problem = std::string(key) + " is required (a whole number from " + std::to_string(min) + " to " +
              std::to_string(max) + ")";
    return std::nullopt;
  }
  return static_cast<int>(it->get<long long>());
}

// What the service refuses as a display name: anything but 3 to 25 characters of ASCII letters,
// digits, spaces, "-" and "_", with no space at either end and no two spaces in a row (the rule the
// game checks before sending). Invalid UTF-8, control, invisible and text-reversing characters are
// therefore all refused. Empty when the name may be stored.
std::string DisplayNameProblem(const std::string& name) {
  if (name.size() < 3 || name.size() > 25) return "a display name is 3 to 25 characters long";
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == ' ' || c == '-' || c == '_';
    if (!allowed) return "a display name holds only the letters A-Z, digits, spaces, \"-\" and \"_\"";
  }
  // The length test above has already turned away the empty name, on which front() and back()
  // would be undefined.
  if (name.front() == ' ' || name.back() == ' ') return "a display name does not start or end with a space";
  if (name.find("  ") != std::string::npos) return "a display name has no two spaces in a row";
  return {};
}

// Works on a copy, so Handle still receives the real values. A call that brings a new secret field
// needs its name added to this list, or the value ends up in _requests.
json Redacted(const std::string& api, const json& request) {
  json record = request;
  record["call"] = api;
  for (const char* secret : {"SessionTicket", "AccessToken", "Password"})
    if (record.contains(secret)) record[secret] = "[redacted]";
  return record;
}

}  // namespace

// One prepared statement; every value reaches SQL through a parameter.
class LocalBackend::Statement {
 public:
  // When preparing fails the statement stays null: Bind then does nothing, Row finds no row and
  // Run reports failure, so callers need no separate check.
  Statement(sqlite3* db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
      eng::Debug::LogError(std::string("[sdk] backend: cannot prepare a statement: ") + sqlite3_errmsg(db));
      _stmt = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(_stmt); }
  // A copy would finalize the same handle a second time.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameter numbers start at 1. SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary
  // such as RandomHex(8, true) may be passed and can die before the statement runs.
  Statement& Bind(int index, const std::string& text) {
    if (_stmt) sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, long long value) {
    if (_stmt) sqlite3_bind_int64(_stmt, index, value);
    return *this;
  }
  // True while a row is available.
  bool Row() {
    if (!_stmt) return false;
    int rc = sqlite3_step(_stmt);
    // An error also ends a caller's row loop, just as running out of rows does; _failed is what
    // lets Run tell the two apart.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      eng::Debug::LogError(std::string("[sdk] backend: a statement failed: ") + sqlite3_errmsg(_db));
      _failed = true;
    }
    return rc == SQLITE_ROW;
  }
  // Runs a statement that returns no rows; false (logged) when it failed.
  bool Run() {
    // A single step carries an INSERT or UPDATE through to its end. A broken UNIQUE constraint
    // counts as a failure here, which RegisterUser relies on to notice a taken name.
    Row();
    return _stmt && !_failed;
  }
  std::string Text(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // the count. SQL NULL comes back as an empty string; use IsNull where the difference matters.
    const unsigned char* text = sqlite3_column_text(_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(_stmt, column)))
                : std::string();
  }
  long long Int(int column) const { return sqlite3_column_int64(_stmt, column); }
  bool IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

 private:
  sqlite3* _db;
  sqlite3_stmt* _stmt = nullptr;
  bool _failed = false;
};

// Falls back to an in-memory database when file is empty or OpenFile refuses it, so the calls work
// the same but nothing outlives the run; _persistent tells which case holds.
LocalBackend::LocalBackend(ServiceQueue& queue, const std::filesystem::path& file)
    : _queue(queue), _now([] { return std::time(nullptr); }) {
  // Has to run before the first RandomHex or password hash. A negative result means failure;
  // libsodium returns 1, not an error, when it was already started.
  if (sodium_init() < 0) eng::Debug::LogError("[sdk] backend: the random source could not start");
  if (!file.empty() && OpenFile(file)) {
    _persistent = true;
  } else {
    // OpenFile may leave the handle of its last attempt behind. Closing a null handle does
    // nothing, so the empty-path case can share this branch.
    sqlite3_close(_db);
    _db = nullptr;
    sqlite3_open(":memory:", &_db);
  }
  CreateSchema();
  // Numbering resumes after the highest stored value: with 41 on file the next write gets 42.
  // Starting again from 0 would rank new scores ahead of older equal ones. COALESCE covers the
  // empty table.
  Statement last(_db, "SELECT COALESCE(MAX(updated), 0) FROM statistics");
  if (last.Row()) _sequence = last.Int(0);
}

// _lock is a member and is released after this body, so the folder stays locked until the database
// is closed.
LocalBackend::~LocalBackend() {
  sqlite3_close(_db);
}

// Returns true with _db open and the folder locked. On false the lock has been given up and _db
// may still hold a handle, which the constructor closes. The second round of the loop is reached
// only after a damaged file was moved aside.
bool LocalBackend::OpenFile(const std::filesystem::path& file) {
  // A bare file name has no parent path, so the current folder is the one to create and lock.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string problem;
  if (!eng::DataDir::Ensure(dir)) return false;
  // The folder is this process's alone while the service lives: a second copy writing the same
  // database would mix two players' records.
  _lock = eng::DataDirLock::Acquire(dir, problem);
  if (!_lock || !eng::DataDir::CreatePrivateFile(file, problem)) {
    _lock.reset();
    eng::Debug::LogError("[sdk] backend: cannot open " + file.string() + " (" + problem +
                         "); the service keeps its data in memory for this run");
    return false;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3_close(_db);
    _db = nullptr;
    // The CREATE flag serves the second attempt, when the old file has been moved away. NOMUTEX
    // turns off the connection's own locking, so _db must not be used from two threads at once.
    int rc = sqlite3_open_v2(file.c_str(), &_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string check;
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(_db, 100);
      // Opening does not read the file yet, so one that is not a database is usually first noticed
      // by these statements, and their result code replaces the one from the open.
      rc = sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
      // A sound database answers with the single row "ok"; other text describes damage. With no
      // row check stays empty, which also counts as failed. The block ends the statement before
      // the handle is closed below, as sqlite3_close refuses while one is still open.
      Statement quick(_db, "PRAGMA quick_check");
      if (quick.Row()) check = quick.Text(0);
    }
    if (rc == SQLITE_OK && check == "ok") return true;
    // The low byte of an extended result code is the primary one: 779, a corrupt index, gives 11,
    // which is SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    // Only damage to the content justifies moving the file. A locked or unreadable-by-permission
    // file may hold good data, so it is left in place and the run uses memory.
    const bool unusable =
        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (rc == SQLITE_OK && check != "ok");
    if (!unusable || attempt > 0) break;
    // The handle is closed before the move so that SQLite is not left working on a file under
    // another name.
    sqlite3_close(_db);
    _db = nullptr;
    // Kept for whoever wants to look at it; the service starts afresh.
    auto moved = eng::PrefTable::MoveAside(file, "unreadable");
    if (!moved) break;
    eng::Debug::LogError("[sdk] backend: " + file.string() + " is not a readable database; it was moved to " +
                         moved->string() + " and the service starts empty");
  }
  // The database in this folder will not be used in this run, so another process may have it.
  _lock.reset();
  eng::Debug::LogError("[sdk] backend: cannot open " + file.string() +
                       "; the service keeps its data in memory for this run");
  return false;
}

// Runs on each start and leaves existing tables as they are, so a column added to this text would
// not reach a database already on disk. The UNIQUE columns may be NULL in many rows at once, which
// is how players without an email or device coexist; an empty string there would collide. The
// statistics key allows one row per player and name, and WriteStatistic's upsert depends on it.
bool LocalBackend::CreateSchema() {
  const char* schema =
      "CREATE TABLE IF NOT EXISTS players(player_id TEXT PRIMARY KEY NOT NULL, display_name TEXT NOT NULL "
      "DEFAULT '', android_device TEXT UNIQUE, ios_device TEXT UNIQUE, social_id TEXT UNIQUE, username TEXT "
      "UNIQUE, email TEXT UNIQUE, password_hash TEXT);"
      "CREATE TABLE IF NOT EXISTS statistics(player_id TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT "
      "NULL, period INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY(player_id, name));"
      "CREATE TABLE IF NOT EXISTS inventory(instance_id TEXT PRIMARY KEY NOT NULL, player_id TEXT NOT NULL, "
      "item_id TEXT NOT NULL, catalog_version TEXT NOT NULL, display_name TEXT NOT NULL, custom_data TEXT "
      "NOT NULL "
      "DEFAULT '{}');";
  char* message = nullptr;
  if (sqlite3_exec(_db, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    eng::Debug::LogError(std::string("[sdk] backend: cannot create its tables: ") +
                         (message ? message : "?"));
    // SQLite allocated the message, so SQLite must free it; null is accepted.
    sqlite3_free(message);
    return false;
  }
  return true;
}

void LocalBackend::SetDelayFrames(int frames) {
  assert(frames >= 0 && "LocalBackend::SetDelayFrames: a delay is a number of frames, 0 or more");
  // With asserts compiled out, a negative delay becomes 0.
  _delayFrames = std::max(frames, 0);
}

// Affects calls made from now on. Those already queued keep the decision Call took when they were
// made.
void LocalBackend::SetFailingCall(const std::string& api, bool failing) {
  if (failing)
    _failingCalls.insert(api);
  else
    _failingCalls.erase(api);
}

// Rows already stored keep the period start they were written with. Changing Never to Day, for
// instance, hides the old rows, whose period is 0, until the next write.
void LocalBackend::ConfigureStatistic(const std::string& name, ResetPeriod period, Aggregation aggregation) {
  _statistics[name] = StatisticConfig{period, aggregation};
}

// Refused calls are counted as well, because Call stores the request before it decides.
int LocalBackend::CallCount(const std::string& api) const {
  return static_cast<int>(std::count_if(_requests.begin(), _requests.end(),
                                        [&](const json& r) { return r.value("call", "") == api; }));
}

// Both kinds of answer arrive through the queue, after _delayFrames, so a refusal never calls back
// from inside Call. Having no connection is tested first and wins over a failing service.
void LocalBackend::Call(const std::string& api, const json& request, Result onResult, Error onError) {
  _requests.push_back(Redacted(api, request));
  std::optional<BackendError> refused;
  if (eng::Reachability::internetReachability() == eng::NetworkReachability::NotReachable)
    refused = MakeError(0, "ConnectionError", "Cannot reach the backend service (no internet connection)");
  else if (_failing || _failingCalls.count(api))
    refused = MakeError(503, "ServiceUnavailable", "The backend service is unavailable (" + api + ")");
  // The weak pointer expires with the service. An answer that comes due after that is dropped and
  // neither callback runs.
  std::weak_ptr<LocalBackend*> self = _self;
  _queue.Post(_delayFrames,
              [self, api, request, refused, onResult = std::move(onResult), onError = std::move(onError)] {
                auto alive = self.lock();
                if (!alive) return;
                Answer answer;
                if (refused) {
                  answer.ok = false;
                  answer.error = *refused;
                } else {
                  // The work is done at delivery, not when the call was made, so it sees what
                  // earlier deliveries have written.
                  answer = (*alive)->Handle(api, request);
                }
                if (answer.ok) {
                  if (onResult) onResult(answer.result);
                } else if (onError) {
                  onError(answer.error);
                }
              });
}

// The sign-in calls and RegisterUser are routed before the ticket is looked at, since their
// clients have none yet. A new call that works without a ticket belongs in that first group.
LocalBackend::Answer LocalBackend::Handle(const std::string& api, const json& request) {
  if (!request.is_object()) return Failed(400, "InvalidParams", api + ": the request is not an object");
  if (api == "LoginWithAndroidDeviceID" || api == "LoginWithIOSDeviceID" || api == "LoginWithSocialToken" ||
      api == "LoginWithEmail")
    return Login(api, request);
  if (api == "RegisterUser") return RegisterUser(request);

  std::string player;
  auto ticket = request.find("SessionTicket");
  if (ticket != request.end() && ticket->is_string()) {
    auto session = _sessions.find(ticket->get<std::string>());
    if (session != _sessions.end()) player = session->second;
  }
  // A missing, non-text or unknown ticket ends here with the same 401. This comes before the
  // remaining names are compared, so an unknown call gets its 404 only from a signed-in client.
  if (player.empty()) return Failed(401, "NotAuthenticated", api + ": the client is not signed in");
  if (api == "LinkSocialAccount") return LinkSocial(player, request);
  if (api == "GetAccountInfo") return AccountInfo(player);
  if (api == "GetPlayerProfile") return PlayerProfile(request);
  if (api == "UpdateUserTitleDisplayName") return UpdateDisplayName(player, request);
  if (api == "UpdatePlayerStatistics") return UpdateStatistics(player, request);
  if (api == "GetLeaderboardAroundPlayer") return Leaderboard(player, request, true);
  if (api == "GetLeaderboard") return Leaderboard(player, request, false);
  if (api == "GetPlayerStatistics") return PlayerStatistics(player, request);
  if (api == "GetUserInventory") return Inventory(player);
  return Failed(404, "UnknownCall", "The backend service has no call " + api);
}

LocalBackend::Answer LocalBackend::Failed(int code, const char* error, std::string message) {
  return {json(), MakeError(code, error, std::move(message)), false};
}

LocalBackend::Answer LocalBackend::Ok(json result) {
  return {std::move(result), {}, true};
}

// The hash takes no key, so a token gives the same id from run to run and a later login finds the
// player linked to it.
std::string LocalBackend::SocialIdOfToken(const std::string& token) const {
  // The local service has no social network to ask: the token's hash stands for its account.
  unsigned char out[8];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  std::string hex(sizeof out * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), out, sizeof out);
  hex.pop_back();
  return hex;
}

// The device and social logins share one path that differs only in the column searched, and they
// can create the player on request. The email login stands apart: it checks a password and ignores
// CreateAccount.
LocalBackend::Answer LocalBackend::Login(const std::string& api, const json& request) {
  std::string problem;
  std::string column;
  std::string key;
  bool create = request.value("CreateAccount", false);
  if (api == "LoginWithEmail") {
    auto email = TextField(request, "Email", problem);
    auto password = TextField(request, "Password", problem);
    if (!email || !password) return Failed(400, "InvalidParams", api + ": " + problem);
    Statement find(_db, "SELECT player_id, password_hash FROM players WHERE email = ?1");
    find.Bind(1, *email);
    // The row must be fetched before its columns are read, so the order of these tests matters. An
    // unknown email, a player without a password and a wrong password all give one answer, which
    // does not reveal which it was.
    if (!find.Row() || find.IsNull(1) ||
        crypto_pwhash_str_verify(find.Text(1).c_str(), password->data(), password->size()) != 0)
      return Failed(401, "InvalidEmailOrPassword", api + ": the email or the password is wrong");
    std::string player = find.Text(0);
    std::string ticket = RandomHex(32, false);
    // Earlier tickets of the player stay valid, so one player can have several sessions.
    _sessions[ticket] = player;
    return Ok({{"PlayerId", player}, {"NewlyCreated", false}, {"SessionTicket", ticket}});
  }
  if (api == "LoginWithSocialToken") {
    auto token = TextField(request, "AccessToken", problem);
    if (!token || token->empty()) return Failed(400, "InvalidParams", api + ": AccessToken is required");
    column = "social_id";
    key = SocialIdOfToken(*token);
  } else {
    auto device = TextField(request, "DeviceId", problem);
    if (!device || device->empty() || device->size() > MAX_ID_LENGTH)
      return Failed(400, "InvalidParams", api + ": DeviceId is required (1 to 100 characters)");
    // The two platforms have separate columns, so the same id text sent from Android and from iOS
    // leads to two different players.
    column = api == "LoginWithAndroidDeviceID" ? "android_device" : "ios_device";
    key = *device;
  }
  // The column name is one of three fixed names chosen above; the value is a parameter.
  Statement find(_db, ("SELECT player_id FROM players WHERE " + column + " = ?1").c_str());
  find.Bind(1, key);
  std::string player = find.Row() ? find.Text(0) : std::string();
  bool created = false;
  if (player.empty()) {
    if (!create) return Failed(404, "AccountNotFound", api + ": no account is linked to this id");
    // The row is inserted first and the id attached by the UPDATE, because the column to fill
    // depends on the call.
    player = NewPlayer("");
    Statement link(_db, ("UPDATE players SET " + column + " = ?1 WHERE player_id = ?2").c_str());
    if (player.empty() || !link.Bind(1, key).Bind(2, player).Run())
      return Failed(500, "InternalServerError", api + ": the account could not be created");
    created = true;
  }
  // Each successful login issues a fresh ticket, for a found player as well as a new one.
  std::string ticket = RandomHex(32, false);
  _sessions[ticket] = player;
  return Ok({{"PlayerId", player}, {"NewlyCreated", created}, {"SessionTicket", ticket}});
}

// Creates the account but no session: the result has no ticket, and the client signs in with
// LoginWithEmail afterwards.
LocalBackend::Answer LocalBackend::RegisterUser(const json& request) {
  std::string problem;
  auto username = TextField(request, "Username", problem);
  auto email = TextField(request, "Email", problem);
  auto password = TextField(request, "Password", problem);
  // All three fields are read before this test, so when several are wrong problem names the last
  // of them.
  if (!username || !email || !password) return Failed(400, "InvalidParams", "RegisterUser: " + problem);
  // The cast matters for bytes above 127: where char is signed they would reach isalnum as
  // negative numbers, which is undefined.
  if (username->size() < 3 || username->size() > 20 ||
      !std::all_of(username->begin(), username->end(),
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
    return Failed(400, "InvalidUsername", "RegisterUser: a username is 3 to 20 letters or digits");
  if (email->find('@') == std::string::npos || email->size() > 254)
    return Failed(400, "InvalidEmailAddress", "RegisterUser: the email address is not valid");
  if (password->size() < 6 || password->size() > 100)
    return Failed(400, "InvalidPassword", "RegisterUser: a password is 6 to 100 characters");
  // The hash is made before the player row, so a failure here leaves nothing in the table. The
  // resulting text holds its own salt and cost settings, which is why Login can verify a password
  // with this one column.
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password->data(), password->size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return Failed(500, "InternalServerError", "RegisterUser: the password could not be stored");
  std::string player = NewPlayer("");
  Statement set(_db, "UPDATE players SET username = ?1, email = ?2, password_hash = ?3 WHERE player_id = ?4");
  if (player.empty() ||
      !set.Bind(1, *username).Bind(2, *email).Bind(3, std::string(hash)).Bind(4, player).Run())
    return Failed(400, "UsernameNotAvailable", "RegisterUser: the username or the email is taken");
  return Ok({{"PlayerId", player}});
}

LocalBackend::Answer LocalBackend::LinkSocial(const std::string& player, const json& request) {
  std::string problem;
  auto token = TextField(request, "AccessToken", problem);
  if (!token || token->empty())
    return Failed(400, "InvalidParams", "LinkSocialAccount: AccessToken is required");
  std::string social = SocialIdOfToken(*token);
  Statement owner(_db, "SELECT player_id FROM players WHERE social_id = ?1");
  owner.Bind(1, social);
  // Linking an account the player already holds is allowed and simply writes the same id again.
  if (owner.Row() && owner.Text(0) != player)
    return Failed(400, "LinkedAccountAlreadyClaimed",
                  "LinkSocialAccount: that account is linked to another player");
  // The player has room for one social id, so linking a different account replaces the earlier
  // one.
  Statement link(_db, "UPDATE players SET social_id = ?1 WHERE player_id = ?2");
  if (!link.Bind(1, social).Bind(2, player).Run())
    return Failed(500, "InternalServerError", "LinkSocialAccount: the link could not be stored");
  return Ok(json::object());
}

LocalBackend::Answer LocalBackend::AccountInfo(const std::string& player) {
  Statement find(_db, "SELECT social_id FROM players WHERE player_id = ?1");
  find.Bind(1, player);
  if (!find.Row()) return Failed(404, "AccountNotFound", "GetAccountInfo: the account no longer exists");
  json info = {{"PlayerId", player}};
  // The Social key is left out when no account is linked; the client can go by its absence.
  if (!find.IsNull(0)) info["Social"] = {{"Id", find.Text(0)}};
  return Ok({{"AccountInfo", info}});
}

// The player comes from the request, not from the ticket, so a signed-in client can look up others
// as well as itself.
LocalBackend::Answer LocalBackend::PlayerProfile(const json& request) {
  std::string problem;
  auto id = TextField(request, "PlayerId", problem);
  if (!id) return Failed(400, "InvalidParams", "GetPlayerProfile: " + problem);
  Statement find(_db, "SELECT display_name FROM players WHERE player_id = ?1");
  find.Bind(1, *id);
  if (!find.Row()) return Failed(404, "ProfileNotFound", "GetPlayerProfile: no such player");
  json profile = {{"PlayerId", *id}};
  // A player without a name gets a profile with no DisplayName key instead of an empty text.
  if (!find.Text(0).empty()) profile["DisplayName"] = find.Text(0);
  return Ok({{"PlayerProfile", profile}});
}

LocalBackend::Answer LocalBackend::UpdateDisplayName(const std::string& player, const json& request) {
  std::string problem;
  auto name = TextField(request, "DisplayName", problem);
  if (!name) return Failed(400, "InvalidParams", "UpdateUserTitleDisplayName: " + problem);
  if (std::string refused = DisplayNameProblem(*name); !refused.empty())
    return Failed(400, "InvalidParams", "UpdateUserTitleDisplayName: " + refused);
  // Uniqueness is checked here and not by the table, where unnamed players share the empty name.
  // Excluding the player's own row lets them send their current name again. The comparison is by
  // exact bytes, so "Ann" and "ann" are two names.
  Statement taken(_db, "SELECT 1 FROM players WHERE display_name = ?1 AND player_id <> ?2");
  taken.Bind(1, *name).Bind(2, player);
  if (taken.Row()) return Failed(400, "NameNotAvailable", "UpdateUserTitleDisplayName: the name is taken");
  Statement set(_db, "UPDATE players SET display_name = ?1 WHERE player_id = ?2");
  if (!set.Bind(1, *name).Bind(2, player).Run())
    return Failed(500, "InternalServerError", "UpdateUserTitleDisplayName: the name could not be stored");
  return Ok({{"DisplayName", *name}});
}

// A name that was never configured gets the default StatisticConfig, so statistics can be written
// without setting them up first.
LocalBackend::StatisticConfig LocalBackend::ConfigOf(const std::string& name) const {
  auto it = _statistics.find(name);
  return it == _statistics.end() ? StatisticConfig{} : it->second;
}

// Gives the UTC second at which the current period began. That number is stored with each
// statistic and compared for equality, so old rows drop out by themselves when a new period starts
// and nothing has to delete them.
std::time_t LocalBackend::PeriodStart(ResetPeriod period) const {
  constexpr std::time_t DAY = 86400;
  const std::time_t now = _now();
  switch (period) {
    case ResetPeriod::Never:
      return 0;
    case ResetPeriod::Day:
      // The second modulo keeps the remainder positive for times before 1970. For now = 100000 the
      // remainder is 13600 and the result 86400; for now = -1 it is 86399 and the result -86400.
      return now - (now % DAY + DAY) % DAY;
    case ResetPeriod::Week: {
      constexpr std::time_t MONDAY = 4 * DAY;  // 1970-01-05, the first Monday after the epoch
      const std::time_t since = now - MONDAY;
      // For now = 1000000, since is 654400 and the remainder 49600, so the week began at 950400,
      // which is Monday 12 January 1970.
      return now - (since % (7 * DAY) + 7 * DAY) % (7 * DAY);
    }
    case ResetPeriod::Month: {
      std::tm tm{};
      // gmtime_r and timegm both work in UTC, so the machine's time zone does not shift the
      // month's start.
      gmtime_r(&now, &tm);
      tm.tm_mday = 1;
      tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
      return timegm(&tm);
    }
  }
  return 0;
}

std::time_t LocalBackend::NextPeriodStart(ResetPeriod period) const {
  const std::time_t start = PeriodStart(period);
  switch (period) {
    case ResetPeriod::Never:
      return 0;
    case ResetPeriod::Day:
      // UTC days have no daylight saving changes, so a fixed number of seconds is enough here and
      // for the week.
      return start + 86400;
    case ResetPeriod::Week:
      return start + 7 * 86400;
    case ResetPeriod::Month: {
      std::tm tm{};
      gmtime_r(&start, &tm);
      // In December this makes month 12, which timegm carries over into January of the next year.
      tm.tm_mon += 1;
      return timegm(&tm);
    }
  }
  return 0;
}

// Stores one value, combined with the current one when aggregate is true and the statistic is not
// set to Last. SetStatistic passes false to put in an exact value.
bool LocalBackend::WriteStatistic(const std::string& player, const std::string& name, int value,
                                  bool aggregate) {
  const StatisticConfig config = ConfigOf(name);
  const long long period = PeriodStart(config.period);
  long long next = value;
  if (aggregate && config.aggregation != Aggregation::Last) {
    // Only a value from the current period is combined. With Max, yesterday's 90 in a daily
    // statistic is not found, so today's first 40 is stored as 40.
    Statement old(_db, "SELECT value FROM statistics WHERE player_id = ?1 AND name = ?2 AND period = ?3");
    old.Bind(1, player).Bind(2, name).Bind(3, period);
    if (old.Row()) {
      const long long stored = old.Int(0);
      // The remaining case adds up, in 64 bits, and then clamps to the int range: 2147483647 plus
      // 10 stays at 2147483647 and does not overflow.
      next = config.aggregation == Aggregation::Max ? std::max(stored, next)
             : config.aggregation == Aggregation::Min
                 ? std::min(stored, next)
                 : std::clamp(stored + next, static_cast<long long>(std::numeric_limits<int>::min()),
                              static_cast<long long>(std::numeric_limits<int>::max()));
    }
  }
  // The new row replaces the old one, including one left from an earlier period. The updated
  // column holds a counter, not a time; with equal values the lower number ranks first.
  Statement put(
      _db,
      "INSERT INTO statistics(player_id, name, value, period, updated) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, period = excluded.period, "
      "updated = excluded.updated");
  return put.Bind(1, player).Bind(2, name).Bind(3, next).Bind(4, period).Bind(5, ++_sequence).Run();
}

// The whole list is checked before anything is written, so one bad entry refuses the request with
// the table untouched. A name may appear twice: the entries are applied in order, so a summed
// statistic sent 3 and 4 grows by 7.
LocalBackend::Answer LocalBackend::UpdateStatistics(const std::string& player, const json& request) {
  auto list = request.find("Statistics");
  if (list == request.end() || !list->is_array() || list->empty())
    return Failed(400, "InvalidParams", "UpdatePlayerStatistics: Statistics is required (a non-empty array)");
  std::vector<std::pair<std::string, int>> updates;
  for (const json& item : *list) {
    std::string problem;
    auto name = item.is_object() ? TextField(item, "StatisticName", problem) : std::nullopt;
    auto value = item.is_object() ? IntField(item, "Value", std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max(), problem)
                                  : std::nullopt;
    if (!name || name->empty() || name->size() > MAX_ID_LENGTH || !value)
      return Failed(400, "InvalidParams",
                    "UpdatePlayerStatistics: each statistic needs a StatisticName and a 32-bit Value");
    updates.emplace_back(*name, *value);
  }
  // The transaction makes the values stand or fall together. After the first failure the remaining
  // writes are skipped and the earlier ones are rolled back.
  sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr);
  bool ok = true;
  for (const auto& [name, value] : updates) ok = ok && WriteStatistic(player, name, value, true);
  sqlite3_exec(_db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  if (!ok)
    return Failed(500, "InternalServerError", "UpdatePlayerStatistics: the values could not be stored");
  return Ok(json::object());
}

LocalBackend::Answer LocalBackend::Leaderboard(const std::string& player, const json& request,
                                               bool aroundPlayer) {
  const char* api = aroundPlayer ? "GetLeaderboardAroundPlayer" : "GetLeaderboard";
  std::string problem;
  auto name = TextField(request, "StatisticName", problem);
  auto count = IntField(request, "MaxResultsCount", 1, MAX_ROWS, problem);
  // Stays 0 when the request gives no StartPosition. A malformed one empties it, and the test
  // below then refuses the request.
  std::optional<int> startPosition = 0;
  if (!aroundPlayer && request.contains("StartPosition"))
    startPosition = IntField(request, "StartPosition", 0, std::numeric_limits<int>::max(), problem);
  if (!name || !count || !startPosition)
    return Failed(400, "InvalidParams", std::string(api) + ": " + problem);
  const StatisticConfig config = ConfigOf(*name);
  struct Ranked {
    std::string player;
    long long value;
    std::string displayName;
  };
  std::vector<Ranked> ranked;
  // The full ranking of the current period is loaded, so a row's index is its position. Equal
  // values go to whoever was written first; the player id settles what is left and keeps the order
  // stable between requests.
  Statement rows(
      _db,
      "SELECT s.player_id, s.value, p.display_name FROM statistics s JOIN players p ON p.player_id = "
      "s.player_id WHERE s.name = ?1 AND s.period = ?2 ORDER BY s.value DESC, s.updated ASC, "
      "s.player_id ASC");
  rows.Bind(1, *name).Bind(2, static_cast<long long>(PeriodStart(config.period)));
  while (rows.Row()) ranked.push_back({rows.Text(0), rows.Int(1), rows.Text(2)});

  // A start beyond the last row is no error: the loop below adds nothing and the list comes back
  // empty.
  size_t first = static_cast<size_t>(*startPosition);
  if (aroundPlayer) {
    auto self =
        std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) { return r.player == player; });
    if (self == ranked.end()) ranked.push_back({player, 0, DisplayNameOf(player)});
    const size_t index =
        self == ranked.end() ? ranked.size() - 1 : static_cast<size_t>(self - ranked.begin());
    const size_t want = static_cast<size_t>(*count);
    const size_t before = want / 2;
    // The indexes are unsigned, so near the top the subtraction would wrap. At index 1 with a
    // count of 5, before is 2 and the page starts at 0.
    first = index > before ? index - before : 0;
    // Near the end the page moves up to stay full. With 10 rows, index 8 and a count of 5, first
    // is 6; 6 + 5 passes 10, so it becomes 5 and rows 5 to 9 are shown.
    if (first + want > ranked.size()) first = ranked.size() > want ? ranked.size() - want : 0;
  }
  json list = json::array();
  for (size_t i = first; i < ranked.size() && list.size() < static_cast<size_t>(*count); ++i) {
    // Position counts from 0, so the leader has 0.
    json row = {{"PlayerId", ranked[i].player},
                {"StatValue", ranked[i].value},
                {"Position", static_cast<long long>(i)},
                {"Profile", {{"AvatarUrl", ""}}}};
    if (!ranked[i].displayName.empty()) row["DisplayName"] = ranked[i].displayName;
    list.push_back(std::move(row));
  }
  json result = {{"Leaderboard", list}};
  // A statistic that never resets has no NextReset key.
  if (config.period != ResetPeriod::Never)
    result["NextReset"] = BackendRecords::FormatUtc(NextPeriodStart(config.period));
  return Ok(std::move(result));
}

LocalBackend::Answer LocalBackend::PlayerStatistics(const std::string& player, const json& request) {
  std::vector<std::string> names;
  auto list = request.find("StatisticNames");
  // Without StatisticNames, or with an empty array, no filter applies and the player's current
  // statistics are all returned.
  if (list != request.end()) {
    if (!list->is_array())
      return Failed(400, "InvalidParams", "GetPlayerStatistics: StatisticNames is an array of texts");
    for (const json& n : *list) {
      if (!n.is_string())
        return Failed(400, "InvalidParams", "GetPlayerStatistics: StatisticNames is an array of texts");
      names.push_back(n.get<std::string>());
    }
  }
  json out = json::array();
  Statement rows(_db, "SELECT name, value, period FROM statistics WHERE player_id = ?1 ORDER BY name");
  rows.Bind(1, player);
  while (rows.Row()) {
    const std::string name = rows.Text(0);
    // Requested names the player has no value for are left out of the answer without an error.
    if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
    if (rows.Int(2) != PeriodStart(ConfigOf(name).period)) continue;  // from a period that has reset
    out.push_back({{"StatisticName", name}, {"Value", rows.Int(1)}});
  }
  return Ok({{"Statistics", out}});
}

LocalBackend::Answer LocalBackend::Inventory(const std::string& player) {
  json items = json::array();
  Statement rows(
      _db,
      "SELECT item_id, instance_id, catalog_version, display_name, custom_data FROM inventory WHERE "
      "player_id = ?1 ORDER BY rowid");
  // The rows come in rowid order, so items are listed in the order they were granted.
  rows.Bind(1, player);
  while (rows.Row()) {
    json item = {{"ItemId", rows.Text(0)},
                 {"ItemInstanceId", rows.Text(1)},
                 {"CatalogVersion", rows.Text(2)},
                 {"DisplayName", rows.Text(3)}};
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object. The item is then still listed, only without CustomData.
    json data = json::parse(rows.Text(4), nullptr, false);
    if (data.is_object()) item["CustomData"] = std::move(data);
    items.push_back(std::move(item));
  }
  return Ok({{"Inventory", items}});
}

// OR IGNORE lets an id that is already taken pass without an error and without a row; the change
// count of 1 is what proves the insert. Up to four ids are tried, and an empty result means
// failure, which callers must test.
std::string LocalBackend::NewPlayer(const std::string& displayName) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string id = RandomHex(8, true);
    Statement add(_db, "INSERT OR IGNORE INTO players(player_id, display_name) VALUES(?1, ?2)");
    if (add.Bind(1, id).Bind(2, displayName).Run() && sqlite3_changes(_db) == 1) return id;
  }
  return {};
}

bool LocalBackend::PlayerExists(const std::string& playerId) {
  Statement find(_db, "SELECT 1 FROM players WHERE player_id = ?1");
  find.Bind(1, playerId);
  return find.Row();
}

// The name is stored as given, without the checks UpdateDisplayName makes. Returns the new id, or
// an empty text on failure.
std::string LocalBackend::AddPlayer(const std::string& displayName) {
  return NewPlayer(displayName);
}

bool LocalBackend::SetStatistic(const std::string& playerId, const std::string& name, int value) {
  // The schema does not tie statistics to players, so the existence test is what prevents a row
  // for an unknown id. The value replaces the stored one whatever the aggregation.
  return PlayerExists(playerId) && WriteStatistic(playerId, name, value, false);
}

bool LocalBackend::GrantItem(const std::string& playerId, const std::string& itemId,
                             const std::string& catalogVersion, const std::string& displayName,
                             const std::map<std::string, std::string>& customData) {
  if (!PlayerExists(playerId)) return false;
  Statement add(
      _db,
      "INSERT INTO inventory(instance_id, player_id, item_id, catalog_version, display_name, custom_data) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  // Each grant gets its own instance id, so the same item can be held several times. The custom
  // data is stored as JSON text, "{}" for an empty map, and Inventory parses it back.
  return add.Bind(1, RandomHex(8, true))
      .Bind(2, playerId)
      .Bind(3, itemId)
      .Bind(4, catalogVersion)
      .Bind(5, displayName)
      .Bind(6, json(customData).dump())
      .Run();
}

// Searches the Android ids only; the result is empty when there is no match.
std::string LocalBackend::PlayerOfDevice(const std::string& deviceId) {
  Statement find(_db, "SELECT player_id FROM players WHERE android_device = ?1");
  find.Bind(1, deviceId);
  return find.Row() ? find.Text(0) : std::string();
}

// An unknown player and a player without a name both give an empty text.
std::string LocalBackend::DisplayNameOf(const std::string& playerId) {
  Statement find(_db, "SELECT display_name FROM players WHERE player_id = ?1");
  find.Bind(1, playerId);
  return find.Row() ? find.Text(0) : std::string();
}

}  // namespace sdk

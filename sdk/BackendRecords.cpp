/*
 * Reads the backend's JSON answers into typed records and converts UTC times to and from text. A
 * public read wraps the answer in a Reader with an empty path and makes further Readers for nested
 * objects and list elements, all writing to the caller's one problem text. That text is the shared
 * state: once it is filled, later field reads return empty values, and the record is dropped at
 * the end. The caller must therefore pass in an empty problem, or nothing is read.
 */
#include "sdk/BackendRecords.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace sdk::BackendRecords {
namespace {

using nlohmann::json;

// Numbers and flags are shown; texts, arrays and objects only by kind, so that no token or name
// from an answer reaches a log line.
std::string Describe(const json& value) {
  if (value.is_null()) return "null";
  if (value.is_string()) return value.get_ref<const std::string&>().empty() ? "an empty text" : "a text";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  // Numbers and flags end up here, so -3 is shown as "-3" and true as "true".
  return value.dump();
}

// Reads the fields of one JSON object; the first problem found is kept and every later read
// returns an empty value, so a record is read in straight-line code and checked once at the end.
class Reader {
 public:
  // Keeps references to the object and the problem text, so both must outlive the Reader. The type
  // is checked here because a lookup in a non-object finds nothing, and the message would wrongly
  // say that the first required field is missing.
  Reader(const json& object, std::string path, std::string& problem)
      : _object(object), _path(std::move(path)), _problem(problem) {
    if (_problem.empty() && !_object.is_object())
      Fail(_path.empty() ? "the answer" : _path, "an object", _object);
  }
  bool Ok() const { return _problem.empty(); }

  // A required, non-empty text.
  std::string Id(const char* key) {
    std::string value = Text(key, true);
    // A null arrives from Text as empty and is refused here too. The lookup with at cannot throw,
    // since Ok after a required read means the key was found.
    if (Ok() && value.empty()) Fail(Path(key), "a non-empty text", _object.at(key));
    return value;
  }
  // A text; missing or null reads as empty unless required.
  std::string Text(const char* key, bool required = false) {
    const json* v = Find(key, required);
    if (!v || v->is_null()) return {};
    if (!v->is_string()) return Fail(Path(key), "a text", *v), std::string();
    return v->get<std::string>();
  }
  bool Bool(const char* key) {
    const json* v = Find(key, false);
    if (!v || v->is_null()) return false;
    if (!v->is_boolean()) return Fail(Path(key), "true or false", *v), false;
    return v->get<bool>();
  }
  // A whole number within [min, int max]; missing is refused when required, else nullopt.
  std::optional<int> Int(const char* key, bool required, long long min = std::numeric_limits<int>::min()) {
    const json* v = Find(key, required);
    if (!v || (!required && v->is_null())) return std::nullopt;
    constexpr long long MAX = std::numeric_limits<int>::max();
    std::optional<long long> n;
    // Must come before the signed test, which is also true for unsigned values. Anything too large
    // becomes MAX + 1, so a huge value cannot wrap to a negative in the cast: 3000000000 turns
    // into 2147483648 and fails the range check.
    if (v->is_number_unsigned()) {
      auto u = v->get<unsigned long long>();
      n = u <= static_cast<unsigned long long>(MAX) ? static_cast<long long>(u) : MAX + 1;
    } else if (v->is_number_integer()) {
      n = v->get<long long>();
    } else if (v->is_number_float()) {
      double f = v->get<double>();
      // Accepts 5.0 as 5 and refuses 5.5. The 1e15 bound keeps the cast within what a long long
      // can hold.
      if (std::isfinite(f) && f == std::floor(f) && std::fabs(f) < 1e15) n = static_cast<long long>(f);
    }
    if (!n || *n < min || *n > MAX) {
      Fail(Path(key),
           min == std::numeric_limits<int>::min() ? "a 32-bit integer"
                                                  : "an integer from " + std::to_string(min),
           *v);
      return std::nullopt;
    }
    return static_cast<int>(*n);
  }
  // An array under key (required); nullptr when missing or of another type.
  const json* Array(const char* key) {
    const json* v = Find(key, true);
    if (v && !v->is_array()) return Fail(Path(key), "an array", *v), nullptr;
    return v;
  }
  // An optional object under key; nullptr when missing or null.
  const json* Object(const char* key) {
    // Absence is not recorded as a problem, so a caller that needs the object must report it
    // itself, as ReadAccountInfo does.
    const json* v = Find(key, false);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_object()) return Fail(Path(key), "an object", *v), nullptr;
    return v;
  }
  // Builds the place named in messages: "Social" under "AccountInfo" gives "AccountInfo.Social",
  // and a top-level key stands alone.
  std::string Path(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

 private:
  const json* Find(const char* key, bool required) {
    // This is what stops reading after the first problem: the field readers treat nullptr as
    // absent and return their empty value.
    if (!Ok()) return nullptr;
    auto it = _object.find(key);
    if (it == _object.end()) {
      if (required) _problem = Path(key) + ": missing";
      return nullptr;
    }
    return &*it;
  }
  void Fail(const std::string& where, const std::string& expected, const json& got) {
    if (Ok()) _problem = where + ": expected " + expected + ", got " + Describe(got);
  }

  const json& _object;
  std::string _path;
  std::string& _problem;
};

// Any Reader on the same problem text will do for r, so a failure inside a nested object also
// discards the whole record.
template <class T>
std::optional<T> Done(const Reader& r, T value) {
  if (!r.Ok()) return std::nullopt;
  return value;
}

// The array under key, each element read by readOne from a Reader of its own; nullopt on the first
// problem.
template <class T, class ReadOne>
std::optional<std::vector<T>> ReadList(Reader& r, const char* key, std::string& problem, ReadOne readOne) {
  // Not null once Ok holds, because Array records a problem whenever it returns nullptr. An empty
  // array gives an empty vector, not nullopt.
  const json* list = r.Array(key);
  if (!r.Ok()) return std::nullopt;
  std::vector<T> out;
  for (size_t i = 0; i < list->size(); ++i) {
    // The path starts at key alone, which is complete because the lists here are read from
    // top-level Readers.
    Reader item((*list)[i], std::string(key) + "[" + std::to_string(i) + "]", problem);
    T value = readOne(item);
    if (!item.Ok()) return std::nullopt;
    out.push_back(std::move(value));
  }
  return out;
}

LeaderboardRow ReadRow(Reader& r, std::string& problem) {
  LeaderboardRow out;
  out.playerId = r.Id("PlayerId");
  // The 0 is only a filler: a required Int that gives nullopt has recorded a problem, and ReadList
  // then drops the row. Scores may be negative, positions may not.
  out.statValue = r.Int("StatValue", true).value_or(0);
  out.position = r.Int("Position", true, 0).value_or(0);
  out.displayName = r.Text("DisplayName");
  if (const json* profile = r.Object("Profile")) {
    Reader p(*profile, r.Path("Profile"), problem);
    out.avatarUrl = p.Text("AvatarUrl");
  }
  return out;
}

}  // namespace

std::optional<LoginResult> ReadLogin(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  LoginResult out;
  out.playerId = r.Id("PlayerId");
  out.newlyCreated = r.Bool("NewlyCreated");
  out.sessionTicket = r.Text("SessionTicket", true);
  // The client takes a non-empty ticket as the sign of being signed in, so an empty one must not
  // pass as a successful sign-in.
  if (r.Ok() && out.sessionTicket.empty()) problem = "SessionTicket: expected a non-empty text";
  return Done(r, out);
}

std::optional<AccountInfo> ReadAccountInfo(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  AccountInfo out;
  const json* info = r.Object("AccountInfo");
  // Object gives nullptr without a problem for a missing or null value; this turns that into a
  // failure before the pointer is dereferenced below. A wrong type keeps its own message.
  if (r.Ok() && !info) problem = "AccountInfo: missing";
  if (!r.Ok()) return std::nullopt;
  Reader a(*info, "AccountInfo", problem);
  out.playerId = a.Id("PlayerId");
  if (const json* social = a.Object("Social")) {
    Reader s(*social, a.Path("Social"), problem);
    out.socialId = s.Text("Id");
  }
  return Done(a, out);
}

std::optional<PlayerProfile> ReadPlayerProfile(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  const json* profile = r.Object("PlayerProfile");
  if (r.Ok() && !profile) problem = "PlayerProfile: missing";
  if (!r.Ok()) return std::nullopt;
  Reader p(*profile, "PlayerProfile", problem);
  PlayerProfile out;
  out.playerId = p.Id("PlayerId");
  out.displayName = p.Text("DisplayName");
  return Done(p, out);
}

std::optional<std::string> ReadDisplayName(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  std::string name = r.Text("DisplayName", true);
  return Done(r, name);
}

std::optional<LeaderboardResult> ReadLeaderboard(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  LeaderboardResult out;
  auto rows =
      ReadList<LeaderboardRow>(r, "Leaderboard", problem, [&](Reader& row) { return ReadRow(row, problem); });
  if (!rows) return std::nullopt;
  out.rows = std::move(*rows);
  std::string reset = r.Text("NextReset");
  // Text also returns empty after a failure, so without this check a NextReset of the wrong type
  // would pass for a board that never resets.
  if (!r.Ok()) return std::nullopt;
  if (!reset.empty()) {
    out.nextReset = ParseUtc(reset);
    if (!out.nextReset) {
      problem = "NextReset: expected a UTC date and time like 2026-12-28T00:00:00Z";
      return std::nullopt;
    }
  }
  return out;
}

std::optional<std::vector<StatisticValue>> ReadStatistics(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  return ReadList<StatisticValue>(r, "Statistics", problem, [](Reader& s) {
    StatisticValue value;
    value.name = s.Id("StatisticName");
    value.value = s.Int("Value", true).value_or(0);
    return value;
  });
}

std::optional<std::vector<InventoryItem>> ReadInventory(const json& answer, std::string& problem) {
  Reader r(answer, "", problem);
  return ReadList<InventoryItem>(r, "Inventory", problem, [&problem](Reader& s) {
    InventoryItem item;
    item.itemId = s.Id("ItemId");
    item.itemInstanceId = s.Id("ItemInstanceId");
    item.catalogVersion = s.Text("CatalogVersion");
    item.displayName = s.Text("DisplayName");
    // Absent or null stays nullopt, which keeps an item without a use count apart from one with 0
    // uses left.
    item.remainingUses = s.Int("RemainingUses", false, 0);
    if (const json* data = s.Object("CustomData")) {
      for (const auto& [key, value] : data->items()) {
        // Null is refused here as well. Leaving the loop early is enough, as ReadList sees the
        // problem and discards the half-filled item; the message reads like
        // "Inventory[0].CustomData.Rank: expected a text, got 3".
        if (!value.is_string()) {
          if (problem.empty())
            problem = s.Path("CustomData") + "." + key + ": expected a text, got " + Describe(value);
          break;
        }
        item.customData[key] = value.get<std::string>();
      }
    }
    return item;
  });
}

// Time 0 gives "1970-01-01T00:00:00Z", which is 20 characters and fits the buffer with its
// terminator.
std::string FormatUtc(std::time_t time) {
  std::tm tm{};
  gmtime_r(&time, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

std::optional<std::time_t> ParseUtc(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores how many characters were consumed and is not counted in the 6. For
  // "2026-12-28T00:00:00Z" it is 19, which leaves "Z" as the rest.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
    return std::nullopt;
  std::string rest = text.substr(static_cast<size_t>(used));
  if (!rest.empty() && rest[0] == '.') {
    size_t i = 1;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
    // A dot needs at least one digit after it. The fraction is dropped, not rounded: ".750Z"
    // leaves "Z".
    if (i == 1) return std::nullopt;
    rest = rest.substr(i);
  }
  // A time without a suffix is taken as UTC; other offsets are refused rather than converted.
  if (rest != "Z" && rest != "+00:00" && rest != "") return std::nullopt;
  // Second 60 is let through for leap seconds; timegm carries it into the next minute.
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // Reads the fields as UTC; mktime would apply the device's time zone and shift the result.
  return timegm(&tm);
}

}  // namespace sdk::BackendRecords

/*
 * Fills typed fields from a JSON object, driven by the type's own field declaration. Begin pushes
 * a level, the field methods get their values from Take and convert them, and End pops the level
 * and reports members nobody asked for. Records push levels of their own, so they nest to the
 * depth of the declaration. A fault is counted and reading goes on, so one pass can report
 * several; Read compares the count before and after to know whether it succeeded.
 */
#include "engine/assets/JsonFieldReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/assets/ContentPath.h"

namespace eng {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(std::string file, ReferenceResolver& refs, ContentErrorSink& errors)
    : _file(std::move(file)), _refs(refs), _errors(errors) {}

std::string JsonFieldReader::Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case json::value_t::string: {
      constexpr size_t MAX_SHOWN = 40;
      const auto& s = value.get_ref<const std::string&>();
      if (s.size() <= MAX_SHOWN) return "\"" + s + "\"";
      // A two-byte character at bytes 39 and 40 has its second byte at s[40], so cut steps back to
      // 39 and the whole character is dropped.
      size_t cut = MAX_SHOWN;
      // Never cut inside a UTF-8 sequence.
      while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
      return "\"" + s.substr(0, cut) + "...\"";
    }
    case json::value_t::array:
      return value.empty() ? "an empty list" : "a list of " + std::to_string(value.size());
    case json::value_t::object:
      return "an object";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return value.dump();
    default:
      return "a value of another kind";
  }
}

void JsonFieldReader::Fail(const std::string& path, const std::string& message) {
  ++_failures;
  _errors.Report({_file, path, message});
}

bool JsonFieldReader::Begin(const json& value, const std::string& path, const std::string& what) {
  if (!value.is_object()) {
    Fail(path, "expected an object (" + what + "), found " + Describe(value));
    return false;
  }
  // The level points into the caller's JSON, which must stay alive and unchanged until End.
  _levels.push_back({&value, path, {}});
  return true;
}

// Compares the object's members with the names Take recorded, so it must run after all fields were
// visited. With fields speed and size, a member "sped" is reported with "has: speed, size".
void JsonFieldReader::End(const std::string& what, std::initializer_list<std::string_view> structural) {
  Level level = std::move(_levels.back());
  _levels.pop_back();
  for (auto& [key, value] : level.object->items()) {
    (void)value;
    if (std::find(level.known.begin(), level.known.end(), key) != level.known.end()) continue;
    if (std::find(structural.begin(), structural.end(), key) != structural.end()) continue;
    std::string has;
    for (const auto& k : level.known) has += (has.empty() ? "" : ", ") + k;
    for (auto k : structural) has += (has.empty() ? "" : ", ") + std::string(k);
    Fail(level.path + "/" + ContentPath::PointerSegment(key),
         "unknown field \"" + key + "\" (" + what + (has.empty() ? " has no fields)" : " has: " + has + ")"));
  }
}

const json* JsonFieldReader::Take(const char* name, std::string& path) {
  // An empty name asks for the list element that List left in _element. It is cleared on use, so
  // one value answers one request, and its path is copied out because a nested list overwrites
  // _elementPath.
  if (!name || !*name) {
    const json* e = _element;
    _element = nullptr;
    path = _elementPath;
    return e;
  }
  if (_levels.empty()) return nullptr;
  Level& level = _levels.back();
  // Recorded before the lookup, so a field the content leaves out still shows up in End's list of
  // known names.
  level.known.emplace_back(name);
  auto it = level.object->find(name);
  if (it == level.object->end()) return nullptr;
  path = level.path + "/" + ContentPath::PointerSegment(name);
  return &*it;
}

bool JsonFieldReader::Number(const json& value, const std::string& path, const char* expected, float& out) {
  if (!value.is_number()) {
    Fail(path, std::string("expected ") + expected + ", found " + Describe(value));
    return false;
  }
  // Checked as a double before the cast: 1e39 is a fine double but lies beyond FLT_MAX (about
  // 3.4e38), and converting it would be undefined.
  double d = value.get<double>();
  // A float outside its range (or a JSON number too large for a double) cannot be converted.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) {
    Fail(path,
         std::string("expected ") + expected + " within the range of a float, found " + Describe(value));
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool JsonFieldReader::Numbers(const json& value, const std::string& path, size_t minCount, size_t maxCount,
                              const char* expected, float* out) {
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
    Fail(path, std::string("expected ") + expected + ", found " + Describe(value));
    return false;
  }
  bool ok = true;
  // Number stands left of `&& ok` so it runs for every element: ["a", "b"] gives two errors. On
  // failure `out` may be partly filled, which is why callers pass a local array and copy it only
  // on success.
  for (size_t i = 0; i < value.size(); ++i)
    ok = Number(value[i], path + "/" + std::to_string(i), "a number", out[i]) && ok;
  return ok;
}

void JsonFieldReader::Bool(const char* name, bool& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  if (!j->is_boolean()) return Fail(path, "expected true or false, found " + Describe(*j));
  v = j->get<bool>();
}

bool JsonFieldReader::WholeNumber(const json& j, const std::string& path, int& v) {
  // The unsigned test must come first, because is_number_integer is also true for unsigned values.
  // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u <= static_cast<uint64_t>(INT_MAX)) return v = static_cast<int>(u), true;
  } else if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if (i >= INT_MIN && i <= INT_MAX) return v = static_cast<int>(i), true;
  } else if (j.is_number_float()) {
    // 3.0 gives 3, while 3.5 falls through to the error. The range is tested before the cast,
    // which is undefined for values an int cannot hold.
    double d = j.get<double>();
    // Written as 3.0 by some tools: whole values are accepted.
    if (std::isfinite(d) && d == std::floor(d) && d >= INT_MIN && d <= INT_MAX)
      return v = static_cast<int>(d), true;
  }
  Fail(path, "expected a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) +
                 ", found " + Describe(j));
  return false;
}

void JsonFieldReader::Int(const char* name, int& v) {
  std::string path;
  if (const json* j = Take(name, path)) WholeNumber(*j, path, v);
}

void JsonFieldReader::Float(const char* name, float& v) {
  std::string path;
  const json* j = Take(name, path);
  if (j) Number(*j, path, "a number", v);
}

void JsonFieldReader::String(const char* name, std::string& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  if (!j->is_string()) return Fail(path, "expected a string, found " + Describe(*j));
  v = j->get<std::string>();
}

void JsonFieldReader::Vector2(const char* name, Vec2& v) {
  std::string path;
  const json* j = Take(name, path);
  float f[2] = {};
  if (j && Numbers(*j, path, 2, 2, "[x, y]", f)) v = {f[0], f[1]};
}

void JsonFieldReader::Vector3(const char* name, Vec3& v) {
  std::string path;
  const json* j = Take(name, path);
  // Given [1, 2], f[2] stays 0, so z becomes 0 rather than keeping the field's default.
  float f[3] = {};
  if (j && Numbers(*j, path, 2, 3, "[x, y, z] or [x, y]", f)) v = {f[0], f[1], f[2]};
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// "#rrggbb" or "#rrggbbaa".
bool ParseHexColour(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Two digits make a channel: in "#ff8000", ff is 255 / 255 = 1, 80 is 128 / 255 or about 0.502,
  // and 00 is 0. Alpha keeps its 1 when there is no fourth pair. `out` is written only once all
  // pairs have parsed, so a bad string leaves the field alone.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}
}  // namespace

void JsonFieldReader::Colour(const char* name, Color& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  constexpr const char* EXPECTED = "[r, g, b, a], [r, g, b] or \"#rrggbb\" / \"#rrggbbaa\"";
  if (j->is_string()) {
    if (!ParseHexColour(j->get_ref<const std::string&>(), v))
      Fail(path, std::string("expected ") + EXPECTED + ", found " + Describe(*j));
    return;
  }
  // Alpha starts at 1, so [r, g, b] is opaque. Listed numbers are not held to 0..1.
  float f[4] = {1, 1, 1, 1};
  if (Numbers(*j, path, 3, 4, EXPECTED, f)) v = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::RectValue(const char* name, Rect& v) {
  std::string path;
  const json* j = Take(name, path);
  float f[4] = {};
  if (j && Numbers(*j, path, 4, 4, "[x, y, width, height]", f)) v = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::Enum(const char* name, EnumAccess& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  const EnumInfo* info = v.info();
  if (!info) {
    // An enum without names is authored by number.
    int n = 0;
    if (WholeNumber(*j, path, n)) v.Set(n);
    return;
  }
  // A number is refused here even if it matches an entry's value: an enum with names is read by
  // name only.
  if (j->is_string())
    if (auto* entry = info->ByName(j->get_ref<const std::string&>())) {
      v.Set(entry->second);
      return;
    }
  std::string names;
  for (auto& [n, value] : info->values) names += (names.empty() ? "\"" : ", \"") + n + "\"";
  Fail(path, "expected one of " + names + " (" + info->typeName + "), found " + Describe(*j));
}

void JsonFieldReader::Reference(const char* name, RefAccess& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  Object* o = nullptr;
  if (!_refs.Resolve(*j, v.target(), _file, path, o)) {
    // Resolve has already reported the reason, so only the count goes up; Fail would report it
    // twice, and without the count Read would return true.
    ++_failures;
    return;
  }
  if (!v.Set(o))
    Fail(path, "expected a reference to " + v.target().fullName + ", found " + Describe(*j) + " (a " +
                   o->GetType().fullName + ")");
}

void JsonFieldReader::List(const char* name, ListAccess& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  if (!j->is_array()) return Fail(path, "expected a list, found " + Describe(*j));
  // The list takes the content's length before any element is read, so a faulty element keeps its
  // place and does not shift the ones after it.
  v.Resize(j->size());
  for (size_t i = 0; i < j->size(); ++i) {
    _element = &(*j)[i];
    _elementPath = path + "/" + std::to_string(i);
    v.VisitElement(i, *this);
  }
  // Drops a value that an element's visit did not take, so a later request with an empty name
  // cannot pick it up.
  _element = nullptr;
}

void JsonFieldReader::Record(const char* name, RecordAccess& v) {
  std::string path;
  const json* j = Take(name, path);
  if (!j) return;
  std::string what = (name && *name) ? "field \"" + std::string(name) + "\"" : "list element";
  // When Begin fails it has pushed no level, so returning without End keeps the levels balanced.
  if (!Begin(*j, path, what)) return;
  v.VisitFields(*this);
  End(what, {});
}

}  // namespace eng

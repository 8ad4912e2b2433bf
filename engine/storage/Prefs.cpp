/*
 * Stores plain preferences by passing the static Prefs calls to one shared PlainStore. PlainStore
 * supplies the conversions between PrefValue and the cells SQLite keeps, while PrefStore provides
 * the rest. Decode checks ranges because a cell can hold wider numbers than a preference can.
 */
#include "engine/storage/Prefs.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace eng {
namespace {

// Integers are kept as INTEGER, floats as REAL and strings as TEXT, so the file reads plainly.
class PlainStore final : public PrefStore {
 public:
  PlainStore() : PrefStore("Preferences", Prefs::FILE_NAME) {}

 protected:
  // Both widenings, int to 64 bits and float to double, are exact, so Decode gets back the same
  // value. Nothing is refused here.
  std::optional<PrefCell> Encode(const std::string&, const PrefValue& value) override {
    struct ToCell {
      PrefCell operator()(int v) const { return std::int64_t{v}; }
      PrefCell operator()(float v) const { return double{v}; }
      PrefCell operator()(const std::string& v) const { return v; }
    };
    return std::visit(ToCell{}, value);
  }

  std::optional<PrefValue> Decode(const std::string& key, const PrefCell& cell) override {
    std::optional<PrefValue> value;
    if (auto* i = std::get_if<std::int64_t>(&cell)) {
      // A cell of 3000000000 exceeds the int maximum of 2147483647, so value stays empty and the
      // key reads as absent instead of wrapping to another number.
      if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max())
        value.emplace(std::in_place_type<int>, static_cast<int>(*i));
    } else if (auto* d = std::get_if<double>(&cell)) {
      // Infinity passes through, but a finite number beyond float range, such as 1e39, is dropped
      // because converting it would be undefined. A blob matches no branch and also ends in the
      // warning.
      if (!std::isfinite(*d) || std::fabs(*d) <= FLT_MAX)
        value.emplace(std::in_place_type<float>, static_cast<float>(*d));
    } else if (auto* s = std::get_if<std::string>(&cell)) {
      value.emplace(std::in_place_type<std::string>, *s);
    }
    if (!value)
      Debug::LogWarning("Preferences: the stored value of \"" + key +
                        "\" is not an integer, float or string in range; it reads as absent");
    return value;
  }
};

PlainStore& Store() {
  // Built on first use, so calls made during static initialization elsewhere find it ready.
  static PlainStore store;
  return store;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& dir) {
  return Store().Open(dir);
}
void Prefs::Close() {
  Store().Close();
}
bool Prefs::isOpen() {
  return Store().isOpen();
}

int Prefs::GetInt(const std::string& key, int def) {
  return Store().Get(key, def);
}
float Prefs::GetFloat(const std::string& key, float def) {
  return Store().Get(key, def);
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
  return Store().Get(key, def);
}
bool Prefs::HasKey(const std::string& key) {
  return Store().Has(key);
}

bool Prefs::SetInt(const std::string& key, int value) {
  return Store().Set(key, value);
}
bool Prefs::SetFloat(const std::string& key, float value) {
  // SQLite turns a bound NaN into NULL, and ReadRows skips NULL rows, so the setting would vanish
  // at the next open.
  if (std::isnan(value)) {
    Debug::LogError("Preferences: refused to store NaN under \"" + key + "\"; the stored value is unchanged");
    return false;
  }
  return Store().Set(key, value);
}
bool Prefs::SetString(const std::string& key, const std::string& value) {
  return Store().Set(key, value);
}
bool Prefs::DeleteKey(const std::string& key) {
  return Store().Delete(key);
}
bool Prefs::DeleteAll() {
  return Store().DeleteAll();
}

}  // namespace eng

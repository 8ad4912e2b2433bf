#pragma once
// A text map with a one-text form "key:value;" per entry, for systems that keep all sync values as
// one text. Keys keep the order in which they were first set. A ":" or ";" inside a key or value
// does not survive being written and read back.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::CloudPlayerPrefs {

class DictionarySerializeAble {
 public:
  using Data = std::vector<std::pair<std::string, std::string>>;

  const Data& GetData() const { return _data; }
  // Inserts, or replaces in place.
  void Set(const std::string& key, const std::string& value);
  // The value; for a missing key the debug line "data does not container key '" + key + "'" and none.
  std::optional<std::string> Get(const std::string& key) const;
  std::string GetSerialized() const;
  // Sets every piece that splits into exactly a key and a value; skips the rest. Entries not named
  // stay.
  void SetSerialized(const std::string& text);

 private:
  Data _data;
};

}  // namespace Tarnwick::CloudPlayerPrefs

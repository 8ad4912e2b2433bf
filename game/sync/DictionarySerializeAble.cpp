/*
 * Holds key and value pairs in a vector, searched from the front, and converts them to and from
 * one text. SetSerialized cuts the text with Split and feeds each pair to Set, so loading merges
 * into the existing entries.
 */
#include "game/sync/DictionarySerializeAble.h"

#include "engine/core/Log.h"

namespace Tarnwick::CloudPlayerPrefs {

namespace {
// Empty parts are kept: "a:1;b:2;" cut at ';' gives "a:1", "b:2" and "".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}
}  // namespace

void DictionarySerializeAble::Set(const std::string& key, const std::string& value) {
  for (auto& entry : _data)
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  _data.emplace_back(key, value);
}

std::optional<std::string> DictionarySerializeAble::Get(const std::string& key) const {
  for (const auto& entry : _data)
    if (entry.first == key) return entry.second;
  eng::Debug::Log("data does not container key '" + key + "'");
  return std::nullopt;
}

std::string DictionarySerializeAble::GetSerialized() const {
  std::string out;
  for (const auto& [key, value] : _data) out += key + ":" + value + ";";
  return out;
}

void DictionarySerializeAble::SetSerialized(const std::string& text) {
  for (const std::string& piece : Split(text, ';')) {
    std::vector<std::string> parts = Split(piece, ':');
    // The empty piece after the last ';' yields one part and is skipped; "a:" yields two and sets
    // an empty value.
    if (parts.size() == 2) Set(parts[0], parts[1]);
  }
}

}  // namespace Tarnwick::CloudPlayerPrefs

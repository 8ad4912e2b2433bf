#include "engine/platform/Localization.h"

#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace {
Localization*& CurrentService() {
  static Localization* current = nullptr;
  return current;
}

using Table = std::unordered_map<std::string, std::string>;

// Flattens nested categories into "A/B" terms. False (logged) at the first value that is not text.
bool Flatten(const nlohmann::json& node, const std::string& prefix, const std::string& path,
             const std::string& source, Table& out) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    std::string term = prefix.empty() ? it.key() : prefix + "/" + it.key();
    std::string p = path + "." + it.key();
    if (it->is_string()) {
      out[term] = it->get<std::string>();
    } else if (it->is_object()) {
      if (!Flatten(*it, term, p, source, out)) return false;
    } else {
      Debug::LogError(source + ": " + p + ": expected a text or an object of texts");
      return false;
    }
  }
  return true;
}
}  // namespace

const std::vector<LanguageInfo>& Localization::Languages() {
  static const std::vector<LanguageInfo> languages = {{"English", "en", "en.json"},
                                                      {"Simplified Chinese", "zh-CN", "zh.json"}};
  return languages;
}

std::string Localization::DefaultTextsDir() {
  return std::string(BRUMLO_SOURCE_DIR) + "/content/texts";
}

Localization::Localization() : _current(Languages().front()) {
  _previous = CurrentService();
  CurrentService() = this;
}

Localization::~Localization() {
  CurrentService() = _previous;
}

Localization& Localization::Current() {
  Localization* l = CurrentService();
  assert(l && "no localization service: create an eng::Localization first");
  return *l;
}

Localization* Localization::TryCurrent() {
  return CurrentService();
}

const LanguageInfo* Localization::Find(const std::string& name, const std::string& code) const {
  for (const LanguageInfo& l : Languages())
    if ((!name.empty() && l.name == name) || (!code.empty() && l.code == code)) return &l;
  return nullptr;
}

bool Localization::LoadTable(const std::string& code, const std::string& text, const std::string& source) {
  if (!Find("", code)) {
    Debug::LogError(source + ": no language has the code \"" + code + "\"");
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Debug::LogError(source + ": not valid JSON");
    return false;
  }
  if (!doc.is_object()) {
    Debug::LogError(source + ": $: expected an object of terms");
    return false;
  }
  Table table;
  if (!Flatten(doc, "", "$", source, table)) return false;
  _tables[code] = std::move(table);
  return true;
}

bool Localization::LoadTables(const std::filesystem::path& dir) {
  bool all = true;
  for (const LanguageInfo& l : Languages()) {
    std::filesystem::path file = dir / l.file;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Debug::LogError(file.string() + ": cannot read the " + l.name + " texts");
      all = false;
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    all = LoadTable(l.code, ss.str(), file.string()) && all;
  }
  return all;
}

void Localization::Start(LanguageStore* store, const SystemLanguage& system) {
  _store = store ? store : &_memory;
  std::string stored = _store->Load();
  if (const LanguageInfo* l = Find("", stored)) {
    _current = *l;
    return;
  }
  if (!stored.empty())
    Debug::LogWarning("Localization: the stored language \"" + stored + "\" is unknown; using the system's");
  std::string sys = system.Code();
  _current = sys.rfind("zh", 0) == 0 ? Languages()[1] : Languages()[0];
}

bool Localization::SetLanguageAndCode(const std::string& name, const std::string& code, bool remember,
                                      bool force) {
  const LanguageInfo* l = Find(name, code);
  if (!l) {
    Debug::LogError("Localization: no language is named \"" + name + "\" or has the code \"" + code + "\"");
    return false;
  }
  if (remember) _store->Save(l->code);
  if (l->code == _current.code && !force) return true;
  _current = *l;
  languageChanged.Invoke();
  return true;
}

std::string Localization::GetTranslation(const std::string& term) const {
  auto t = _tables.find(_current.code);
  if (t == _tables.end()) return {};
  auto it = t->second.find(term);
  return it == t->second.end() ? std::string() : it->second;
}

bool Localization::HasTranslation(const std::string& term) const {
  auto t = _tables.find(_current.code);
  return t != _tables.end() && t->second.count(term) > 0;
}

size_t Localization::TermCount(const std::string& code) const {
  auto t = _tables.find(code);
  return t == _tables.end() ? 0 : t->second.size();
}

}  // namespace eng

/*
 * Keeps one term table per language code and answers lookups from the current language's table.
 * Tables arrive as JSON text or as loaded assets, and both ways end in the same overload, which
 * replaces a language's table as a whole. Start picks the first language; later switches go
 * through SetLanguageAndCode, which tells the listeners. Each service remembers the one it
 * displaced and puts it back when destroyed, so services must be destroyed in reverse order of
 * construction.
 */
#include "engine/platform/Localization.h"
#include "BuildPaths.h"

#include <cassert>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
Localization*& CurrentService() {
  static Localization* current = nullptr;
  return current;
}

using Table = std::unordered_map<std::string, std::string>;

}  // namespace

const std::vector<LanguageInfo>& Localization::languages() {
  static const std::vector<LanguageInfo> languages = {{"English", "en", "en.json"},
                                                      {"Simplified Chinese", "zh-CN", "zh.json"}};
  return languages;
}

std::string Localization::DefaultTextsDir() {
  return std::string(BRUMLO_SOURCE_DIR) + "/content/texts";
}

// Starting on the first language lets the getters and lookups work before Start is called.
Localization::Localization() : _current(languages().front()) {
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
  // An empty name or code matches nothing, so a caller may pass just one. When both are given, the
  // first entry matching either wins: "Simplified Chinese" with "en" gives English.
  for (const LanguageInfo& l : languages())
    if ((!name.empty() && l.name == name) || (!code.empty() && l.code == code)) return &l;
  return nullptr;
}

bool Localization::LoadTable(const std::string& text, const std::string& source) {
  // The false argument turns exceptions off; broken text comes back as a discarded value instead.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Debug::LogError(source + ": not valid JSON");
    return false;
  }
  auto fail = [&](const std::string& path, const std::string& what) {
    Debug::LogError(source + ": " + path + ": " + what);
    return false;
  };
  if (!doc.is_object() || doc.value("type", "") != "LocalizationTable")
    return fail("/type", "expected \"LocalizationTable\"");
  auto fields = doc.find("fields");
  if (fields == doc.end() || !fields->is_object()) return fail("/fields", "expected an object");
  auto code = fields->find("code");
  if (code == fields->end() || !code->is_string()) return fail("/fields/code", "expected a language code");
  auto terms = fields->find("terms");
  if (terms == fields->end() || !terms->is_array()) return fail("/fields/terms", "expected a list of terms");
  // Filled apart from _tables, so a bad term halfway through leaves the language's earlier texts
  // in place.
  LocalizationTable table;
  table.code = code->get<std::string>();
  for (size_t i = 0; i < terms->size(); ++i) {
    const auto& t = (*terms)[i];
    std::string path = "/fields/terms/" + std::to_string(i);
    if (!t.is_object() || !t.contains("term") || !t["term"].is_string() || !t.contains("text") ||
        !t["text"].is_string())
      return fail(path, "expected {\"term\": text, \"text\": text}");
    table.terms.push_back({t["term"].get<std::string>(), t["text"].get<std::string>()});
  }
  // The other overload checks this too, but only here can the log give the source and the JSON
  // path.
  if (!Find("", table.code)) return fail("/fields/code", "no language has the code \"" + table.code + "\"");
  return LoadTable(table);
}

bool Localization::LoadTable(const LocalizationTable& table) {
  if (!Find("", table.code)) {
    Debug::LogError((table.path.empty() ? std::string("Localization") : table.path) +
                    ": no language has the code \"" + table.code + "\"");
    return false;
  }
  Table terms;
  // A term listed twice keeps its last text.
  for (const LocalizedTerm& t : table.terms) terms[t.term] = t.text;
  _tables[table.code] = std::move(terms);
  return true;
}

bool Localization::LoadTables(const std::filesystem::path& dir) {
  bool all = true;
  const ContentRoot texts(dir);  // the tables are content: the same guards apply
  for (const LanguageInfo& l : languages()) {
    std::filesystem::path file = dir / l.file;
    std::string problem;
    std::optional<std::string> text = texts.Read(l.file, problem);
    if (!text) {
      Debug::LogError(file.string() + ": cannot read the " + l.name + " texts (" + problem + ")");
      all = false;
      continue;
    }
    // LoadTable stands first because && would otherwise skip it once an earlier table had failed.
    all = LoadTable(*text, file.string()) && all;
  }
  return all;
}

void Localization::Start(LanguageStore* store, const SystemLanguage& system) {
  _store = store ? store : &_memory;
  std::string stored = _store->Load();
  // Find never matches an empty code, so a first run with nothing stored falls through to the
  // system's language.
  if (const LanguageInfo* l = Find("", stored)) {
    _current = *l;
    return;
  }
  if (!stored.empty())
    Debug::LogWarning("Localization: the stored language \"" + stored + "\" is unknown; using the system's");
  std::string sys = system.code();
  // rfind from position 0 tests only the start: "zh" and "zh-TW" give entry 1, "fr-FR" entry 0.
  // This relies on the order in languages().
  _current = sys.rfind("zh", 0) == 0 ? languages()[1] : languages()[0];
}

bool Localization::SetLanguageAndCode(const std::string& name, const std::string& code, bool remember,
                                      bool force) {
  const LanguageInfo* l = Find(name, code);
  if (!l) {
    Debug::LogError("Localization: no language is named \"" + name + "\" or has the code \"" + code + "\"");
    return false;
  }
  // Saved before the early return, so choosing the language already in use still records it. The
  // code comes from the matched entry, even when the caller gave only a name.
  if (remember) _store->Save(l->code);
  if (l->code == _current.code && !force) return true;
  // Set before the event, so listeners that fetch texts already get the new language.
  _current = *l;
  languageChanged.Invoke();
  return true;
}

std::string Localization::GetTranslation(const std::string& term) const {
  // find, unlike [], adds no empty table for a language that failed to load.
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

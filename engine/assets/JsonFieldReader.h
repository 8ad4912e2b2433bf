#pragma once
// The one reader of authored fields from JSON: it walks a type's field declaration (Fields) and
// takes each field's value from a JSON object. Fields the object does not name keep their
// defaults; members no field names, and values of the wrong kind, are reported with their JSON
// path. Loading and validation use this same reader: checking content is loading it into objects
// that are then thrown away.
//
// Values: numbers, true/false, strings, enums by name, Vec2 [x, y], Vec3 [x, y, z] (z may be left
// out), Color [r, g, b, a] (a may be left out) or "#rrggbb" / "#rrggbbaa", Rect [x, y, width,
// height], lists as JSON lists, nested records as JSON objects, references as below.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/core/Reflection.h"

namespace eng {

// Turns the JSON value of a reference field into the object it names.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Sets `out` to the object that `value` names, of type `target` (nullptr for JSON null). Returns
  // false after reporting why (the error names `file` and `path`).
  virtual bool Resolve(const nlohmann::json& value, const TypeInfo& target, const std::string& file,
                       const std::string& path, Object*& out) = 0;
};

class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(std::string file, ReferenceResolver& refs, ContentErrorSink& errors);

  // Reads the members of `value` (which must be a JSON object) into the fields that `visit`
  // declares. `structural` names members the caller reads itself, which are not unknown fields.
  // `what` names the thing in messages ("Spinner", "a scene object"). Returns false when anything
  // was reported.
  template <class F>
  bool Read(const nlohmann::json& value, const std::string& path, const std::string& what, F&& visit,
            std::initializer_list<std::string_view> structural = {});

  // Describes a JSON value for messages: "\"fast\"", "3.5", "a list of 2", "an object", "null".
  static std::string Describe(const nlohmann::json& value);

  void Bool(const char* name, bool& v) override;
  void Int(const char* name, int& v) override;
  void Float(const char* name, float& v) override;
  void String(const char* name, std::string& v) override;
  void Vector2(const char* name, Vec2& v) override;
  void Vector3(const char* name, Vec3& v) override;
  void Colour(const char* name, Color& v) override;
  void RectValue(const char* name, Rect& v) override;
  void Enum(const char* name, EnumAccess& v) override;
  void Reference(const char* name, RefAccess& v) override;
  void List(const char* name, ListAccess& v) override;
  void Record(const char* name, RecordAccess& v) override;

 private:
  struct Level {
    const nlohmann::json* object;
    std::string path;
    std::vector<std::string> known;  // every field name the declaration asked for, in order
  };
  // The value of the field `name` at the current level (list elements have the name ""), or
  // nullptr when the content leaves the field out. `path` receives its JSON path.
  const nlohmann::json* Take(const char* name, std::string& path);
  bool Begin(const nlohmann::json& value, const std::string& path, const std::string& what);
  void End(const std::string& what, std::initializer_list<std::string_view> structural);
  void Fail(const std::string& path, const std::string& message);
  bool WholeNumber(const nlohmann::json& value, const std::string& path, int& out);
  // Numbers that fit a float; false (after reporting) otherwise.
  bool Number(const nlohmann::json& value, const std::string& path, const char* expected, float& out);
  bool Numbers(const nlohmann::json& value, const std::string& path, size_t minCount, size_t maxCount,
               const char* expected, float* out);

  std::string _file;
  ReferenceResolver& _refs;
  ContentErrorSink& _errors;
  std::vector<Level> _levels;
  const nlohmann::json* _element = nullptr;
  std::string _elementPath;
  int _failures = 0;
};

template <class F>
bool JsonFieldReader::Read(const nlohmann::json& value, const std::string& path, const std::string& what,
                           F&& visit, std::initializer_list<std::string_view> structural) {
  int before = _failures;
  if (!Begin(value, path, what)) return false;
  visit(static_cast<FieldVisitor&>(*this));
  End(what, structural);
  return _failures == before;
}

}  // namespace eng

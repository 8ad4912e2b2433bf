#pragma once
// The word lists of a world's generated name: a base word (a term whose translation holds
// "[VALUE]") and a value word put in its place. Both lists hold localization keys below "Names/".
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"

class NameGenerator : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(NameGenerator, eng::Asset)

  std::vector<std::string> _base;
  std::vector<std::string> _values;
  void Fields(eng::FieldVisitor& v) {
    v("_base", _base);
    v("_values", _values);
  }
  void ValidateContent(eng::ContentIssues& issues) override;

  // One word at random (engine random source); "" for an empty list.
  std::string GetRandomNameBase() const;
  std::string GetRandomNameValue() const;
  // The base word's translation with every "[VALUE]" replaced by the value word's translation; a
  // word without translation gives its key + " not translated" (the base word is tested first).
  static std::string GetTranslated(const std::string& baseStr, const std::string& valueStr);
};

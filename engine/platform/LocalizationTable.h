#pragma once
// One language's texts as a data asset (content/texts/<language>.json):
//   {"type": "LocalizationTable", "fields": {"code": "en",
//     "terms": [{"term": "General/AmountCoins", "text": "[VALUE] coins"}, ...]}}
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace eng {

struct LocalizedTerm {
  std::string term;
  std::string text;
  void Fields(FieldVisitor& v) {
    v("term", term);
    v("text", text);
  }
};

class LocalizationTable : public Asset {
  ENG_TYPE(LocalizationTable, Asset)

  std::string code;  // the language code the table is for ("en", "zh-CN")
  std::vector<LocalizedTerm> terms;

  void Fields(FieldVisitor& v) {
    v("code", code);
    v("terms", terms);
  }
};

}  // namespace eng

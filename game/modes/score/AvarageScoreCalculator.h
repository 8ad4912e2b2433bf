#pragma once
// What share of players scored below a score, from a score-distribution table: one line per score
// bucket, "<score> <anything>,<share>" (double quotes allowed around either field), the share a
// fraction of all players. Scores are stretched by `_stretch` to the game's scale; buckets with a
// share above 99 % are left out. The table is parsed once, at the first question; blank lines (a
// trailing line feed included) are skipped, and a line that is not of that form is logged as an
// error naming it and skipped.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

class AvarageScoreCalculator : public eng::Asset {
  ENG_TYPE(AvarageScoreCalculator, eng::Asset)

  struct Item {
    int score = 0;
    float percentage = 0;
  };

  std::string scoreDistributionText;
  float _stretch = 6;

  void Fields(eng::FieldVisitor& v) {
    v("scoreDistributionText", scoreDistributionText);
    v("_stretch", _stretch);
  }

  // 0 to 100: the share of players below `targetScore` (0 for a score of 0 or below).
  float GetPercentage(int targetScore);
  // The kept buckets, parsed at the first question.
  const std::vector<Item>& ParsedItems() const { return _parsedItems; }
  int MaxScore() const { return _maxScore; }

 private:
  void Parse();
  bool _parsed = false;
  std::vector<Item> _parsedItems;
  std::map<int, size_t> _orderedItems;  // score key -> index into _parsedItems
  int _maxScore = 0;
};

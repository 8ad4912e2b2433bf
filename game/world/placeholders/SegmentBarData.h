#pragma once
// One bar of an item set's probability display: a share of 1 and its label.
#include <string>

struct SegmentBarData {
  float amount = 0;
  std::string label;

  // "(" + amount x 100 + "%)", the number in the general format.
  std::string GetPercentageString() const;
  // label + " " + GetPercentageString().
  std::string GetLabelWithPercentage() const { return label + " " + GetPercentageString(); }
};

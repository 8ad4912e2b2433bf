#pragma once
// Where a rewarded video was asked for: the names its click, show-result and reward events use.
// The ad framework passes its placement id for all three.
#include <string>
#include <utility>

struct VindleVideoPlace {
  VindleVideoPlace(std::string clickPlace, std::string showPlace, std::string rewardPlace)
      : ClickPlace(std::move(clickPlace)),
        ShowPlace(std::move(showPlace)),
        RewardPlace(std::move(rewardPlace)) {}

  std::string ClickPlace;
  std::string ShowPlace;
  std::string RewardPlace;
};

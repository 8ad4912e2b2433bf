#pragma once
// The cross-promotion values as the publisher's online configuration names them: two texts, empty
// until set. Kept with the online parameters; the game reads them through StaticOnlineParams.
#include <string>

struct CrossOnlineParam {
  std::string cross_switch_main;
  std::string revive_countdown_time;
};

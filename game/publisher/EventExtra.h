#pragma once
// The last coin change, filled on every coin event (kept for inspection; nothing sends it).
#include <string>

struct EventExtra {
  std::string currency;
  int total = 0;
  int amount = 0;
};

#pragma once
// What the game sends as a display name: 3 to 25 characters of ASCII letters, digits, spaces, "-"
// and "_", without a space at either end or two spaces in a row. Checked before a name leaves the
// device, so the service never sees a name the game would not show.
#include <string>
#include <string_view>

class DisplayNameRules {
 public:
  static constexpr size_t MIN_LENGTH = 3;
  static constexpr size_t MAX_LENGTH = 25;

  // Empty when `name` may be sent; else what is wrong with it (the name itself is not repeated).
  static std::string Problem(std::string_view name);
};

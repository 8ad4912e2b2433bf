/*
 * Checks a display name against the rules in order and returns the text for the first one it
 * breaks.
 */
#include "game/online/DisplayNameRules.h"

std::string DisplayNameRules::Problem(std::string_view name) {
  if (name.size() < MIN_LENGTH || name.size() > MAX_LENGTH)
    return "a display name is " + std::to_string(MIN_LENGTH) + " to " + std::to_string(MAX_LENGTH) +
           " characters long, not " + std::to_string(name.size());
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == ' ' || c == '-' || c == '_';
    if (!allowed) return "a display name holds only letters A-Z, digits, spaces, \"-\" and \"_\"";
  }
  // The length test above has already refused an empty name, which front() and back() require.
  // Moving this line before it would read outside the view.
  if (name.front() == ' ' || name.back() == ' ') return "a display name does not start or end with a space";
  if (name.find("  ") != std::string_view::npos) return "a display name has no two spaces in a row";
  return {};
}

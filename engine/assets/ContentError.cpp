/*
 * Joins a fault's parts into one line, leaving out an empty path.
 */
#include "engine/assets/ContentError.h"

namespace eng {

std::string ContentError::ToString() const {
  if (path.empty()) return file + ": " + message;
  return file + ": " + path + ": " + message;
}

}  // namespace eng

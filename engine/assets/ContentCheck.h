#pragma once
// Validates a whole content folder: every .json file under the root is loaded as what its folder
// says (scenes/: a scene, templates/: a template, elsewhere: a data asset) into a database in check
// mode, where no hook runs and scenes are built outside every scene and dropped. A file referred to
// by another is checked once, and its faults are listed once.
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"

namespace eng {

class ContentCheck {
 public:
  struct Result {
    size_t files = 0;
    std::vector<ContentError> errors;  // in file order (sorted paths), then in reading order
  };
  static Result Run(const std::string& root);
};

}  // namespace eng

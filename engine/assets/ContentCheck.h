#pragma once
// Validates a whole content folder: every .json file under the root is loaded as what its folder
// says (scenes/: a scene, templates/: a template, elsewhere: a data asset) into a database in check
// mode, where no hook runs and scenes are built outside every scene and dropped. A file referred to
// by another is checked once, and its faults are listed once. A root that is no folder, or holds
// no content at all, is one error.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/core/Asset.h"

namespace eng {

class ContentCheck {
 public:
  struct Result {
    size_t files = 0;
    std::vector<ContentError> errors;  // in file order (sorted paths), then in reading order
  };
  static Result Run(const std::string& root);

  // A rule across files (two assets that would share one storage key, say): it runs once per Run,
  // after every file was read, over the data assets loaded (in load order), and appends its faults.
  using CrossFileCheck =
      std::function<void(const std::vector<const Asset*>& assets, std::vector<ContentError>& errors)>;
  // Layers above the engine register theirs during static initialisation. Returns true.
  static bool AddCrossFileCheck(CrossFileCheck check);
};

}  // namespace eng

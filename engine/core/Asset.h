#pragma once
// A data asset: content that the code reads and never writes, loaded once by path, shared by
// reference and alive until the program quits. Run-time fields kept in an asset (counters, caches)
// live as long. The content database makes them; see engine/assets.
#include <string>

#include "engine/core/Reflection.h"

namespace eng {

class Asset : public Object {
  ENG_TYPE(Asset, Object)

  const std::string& GetName() const override { return name; }
  // The file name without folder and extension; set by the loader.
  std::string name;
  // The path under the content root, with extension ("data/coins.json"); set by the loader.
  std::string path;

  // Runs once, right after the asset's fields are loaded.
  virtual void OnCreate() {}
  // Runs once, when the content database is torn down (at quit).
  virtual void OnDestroy() {}
};

}  // namespace eng

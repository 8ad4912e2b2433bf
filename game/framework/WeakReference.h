#pragma once
// A reference to a resource by its asset path, loaded on first use. Every reference with the same
// path shares one loaded object; a path whose load failed yields none for the rest of the run.
#include <string>
#include <utility>

#include "engine/core/Reflection.h"

struct WeakReference {
  WeakReference() = default;
  explicit WeakReference(std::string assetPath) : path(std::move(assetPath)) {}

  std::string path;
  void Fields(eng::FieldVisitor& v) { v("path", path); }

  // The loaded object, or nullptr when the resource is missing.
  eng::Object* Object();
  // The part of path after its last "Resources/" (all of it without one), every ".prefab" removed.
  std::string GetWellFormattedPath() const;

 private:
  eng::Ref<eng::Object> _cached;
};

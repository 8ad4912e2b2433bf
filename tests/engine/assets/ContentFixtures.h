/*
 * Gives content tests a small set of types to load and a folder to load them from. The asset and
 * component types hand their members to a field visitor under string keys, covering plain values,
 * an enum, vectors, nested structs and references. Their create and destroy hooks leave traces in
 * shared variables that live as long as the test binary runs. TempContent starts as an empty
 * folder, which a test fills through Write or CopyFixtures before pointing a loader at its root.
 */
#pragma once
// Types that the content fixtures name, and a temporary content root for tests that write files.
#include <gtest/gtest.h>
#include "BuildPaths.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"

enum class FixtureKind { Small, Large };
ENG_ENUM(FixtureKind, {"Small", 0}, {"Large", 1})

namespace fixture {

// Every hook of fixture assets, in order ("create coins", "destroy gems").
inline std::vector<std::string> assetHooks;

struct Easing {
  float duration = 0;
  int steps = 0;
  void Fields(eng::FieldVisitor& v) {
    v("duration", duration);
    v("steps", steps);
  }
};

class FixtureItem : public eng::Asset {
  ENG_TYPE_NS(FixtureItem, eng::Asset, "Fixture")

  int amount = 0;
  float rate = 0;
  bool stackable = false;
  std::string label;
  FixtureKind kind = FixtureKind::Small;
  eng::Vec2 offset;
  eng::Vec3 spot;
  eng::Color tint;
  eng::Rect area;
  std::vector<int> steps;
  Easing easing;
  std::vector<Easing> easings;
  FixtureItem* next = nullptr;
  int timesUsed = 0;  // a run-time counter, not authored

  // Only members passed to the visitor take part in loading, so a new authored member needs a line
  // here; timesUsed is left out on purpose.
  void Fields(eng::FieldVisitor& v) {
    v("amount", amount);
    v("rate", rate);
    v("stackable", stackable);
    v("label", label);
    v("kind", kind);
    v("offset", offset);
    v("spot", spot);
    v("tint", tint);
    v("area", area);
    v("steps", steps);
    v("easing", easing);
    v("easings", easings);
    v("next", next);
  }
  void OnCreate() override { assetHooks.push_back("create " + name); }
  void OnDestroy() override { assetHooks.push_back("destroy " + name); }
};

class FixtureSpinner : public eng::Component {
  ENG_TYPE_NS(FixtureSpinner, eng::Component, "Fixture.Parts")

  static inline int created = 0;
  float speed = 1;
  eng::Color tint;
  void Fields(eng::FieldVisitor& v) {
    v("speed", speed);
    v("tint", tint);
  }
  // The count is shared by the whole process and nothing here resets it, so a test has to compare
  // it with a value read beforehand.
  void OnCreate() override { ++created; }
};

class FixtureLink : public eng::Component {
  ENG_TYPE(FixtureLink, eng::Component)

  eng::Ref<eng::GameObject> target;
  eng::Ref<FixtureSpinner> spinner;
  FixtureItem* item = nullptr;
  eng::Ref<eng::GameObject> prefab;
  std::vector<eng::Ref<eng::GameObject>> others;
  void Fields(eng::FieldVisitor& v) {
    v("target", target);
    v("spinner", spinner);
    v("item", item);
    v("prefab", prefab);
    v("others", others);
  }
};

inline std::string FixtureRoot() {
  return BRUMLO_SOURCE_DIR "/tests/engine/assets/fixtures";
}

// A content root in a fresh temporary folder, removed with the object.
class TempContent {
 public:
  TempContent() {
    // mkdtemp overwrites the six X characters in place, which needs a writable buffer; afterwards
    // the pattern itself is the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "brumlo-content-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    root = pattern;
  }
  ~TempContent() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // A copy would share the folder, and the first of the two to be destroyed would remove it under
  // the other.
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // The path must be relative: joining an absolute one would drop the root. An existing file is
  // replaced as a whole.
  void Write(const std::string& path, const std::string& text) const {
    auto full = std::filesystem::path(root) / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  }
  // Meant for a root that does not hold these files yet, since without an overwrite option the
  // copy fails on a file that exists.
  void CopyFixtures() const {
    std::filesystem::copy(FixtureRoot(), root, std::filesystem::copy_options::recursive);
  }

  std::string root;
};

}  // namespace fixture

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

// The tests run with asserts on (scripts/build, CMake's BRUMLO_ASSERTS): a suite that cannot see the
// asserts tests a different program from the one it claims to.
TEST(RefDeathTest, DereferencingADestroyedObjectStopsWithTheFix) {
#ifdef NDEBUG
  FAIL() << "this test build has asserts off; configure with -DBRUMLO_ASSERTS=ON";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        eng::Engine engine;
        eng::Ref<eng::GameObject> ref(engine.CreateObject("gone"));
        eng::DestroyImmediate(ref.Get());
        ref->name = "x";
      },
      "Ref: dereferencing an empty or destroyed object; test the handle first");
#endif
}

}  // namespace

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Tests never open a window or a sound card: SDL uses its dummy drivers everywhere.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

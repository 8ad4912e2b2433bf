#pragma once
// The clocks' values for the current engine; Engine writes them, Time reads them.
#include <cstdint>

namespace eng {

struct TimeState {
  double time = 0;           // scaled
  double unscaledTime = 0;   // real seconds since start
  double levelLoadTime = 0;  // scaled time at the last single scene load
  double fixedTime = 0;      // scaled time of the last fixed step
  double accumulator = 0;    // scaled time not yet consumed by fixed steps
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  uint64_t frameCount = 0;
  bool inFixedStep = false;

  static TimeState*& Current();
};

}  // namespace eng

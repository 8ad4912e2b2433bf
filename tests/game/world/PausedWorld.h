#pragma once
// A headless world for prop and fish tests: one physics step per frame, no gravity, and the scene's
// pause manager with one layer, `game`, as its default.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "game/framework/pause/PauseManager.h"

namespace test {

class PausedWorld : public ::testing::Test {
 protected:
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.frameLength = 0.02;
    return o;
  }
  PausedWorld() {
    eng::Physics2D::ResetSettings();
    eng::Physics2D::SetGravity({0, 0});
    pause = engine.CreateObject("pause")->AddComponent<PauseManager>();
    pause->SetDefaultLayer(&game);
    pause->allLayers = {&game};
  }
  ~PausedWorld() override { eng::Physics2D::ResetSettings(); }

  eng::Engine engine{Options()};
  PauseLayer game;
  PauseManager* pause = nullptr;
};

}  // namespace test

#pragma once
// A small scene built in code, so that the window and headless screenshots show something before
// the game's own scenes exist: a dark-blue sky, a circular arena (a ring mesh and a border line),
// two fighters drawn from vector shapes, a label and a few particles.

namespace app {

inline constexpr const char* DEMO_SCENE = "Arena";

// Registers the demo as "Arena" unless a scene of that name already exists (content wins).
void RegisterDemoScene();

}  // namespace app

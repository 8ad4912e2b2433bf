#pragma once
// The scene a run starts in, chosen in this one place, and its loading.
#include <string>

namespace app {

// The scene a run starts in when --scene names none: the game's start-up scene.
inline constexpr const char* DEFAULT_START_SCENE = "Start";

// The scene to start: `asked` when given, else DEFAULT_START_SCENE.
std::string StartSceneName(const std::string& asked);

// Loads the start scene now. False, after printing to stderr what kept it from loading (no scene
// of that name, or a scene that could not be built whole: its content errors are in the log
// above), when the run cannot start.
bool LoadStartScene(const std::string& name);

}  // namespace app

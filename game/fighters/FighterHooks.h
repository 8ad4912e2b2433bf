#pragma once
// The places where the fighters reach the arena, the camera and the hit pop-ups. Each hook is empty
// until the program's world layer sets it (tests set their own); an empty hook means the scene has no
// such part: no arena test, no camera roll, no pop-ups.
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

enum class HitFeedbackKind { Critical, ToughSkin };

struct FighterHooks {
  // Whether a position is inside the scene's arena; nullopt when the scene has none.
  static inline std::function<std::optional<bool>(eng::Vec2)> insideArena;
  // Rolls the scene camera by the punch-rotation plugin with the given intensity.
  static inline std::function<void(float)> cameraPunch;
  // Shows a hit pop-up at a position.
  static inline std::function<void(HitFeedbackKind, eng::Vec2)> hitFeedback;
  // Puts a fighter on the scene camera's target list (removeOthers: it becomes the only target).
  static inline std::function<void(eng::GameObject*, bool)> setCameraTarget;

  static void Clear() {
    insideArena = nullptr;
    cameraPunch = nullptr;
    hitFeedback = nullptr;
    setCameraTarget = nullptr;
  }
};

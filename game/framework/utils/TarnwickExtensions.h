#pragma once
// List shuffles and random picks (from the engine's global random source, never the seeded one),
// animation-state lookups, a colour operation and a world-to-panel position operation.
#include <cassert>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace eng {
class Animation;
class AnimationState;
class Camera;
class RectTransform;
class Transform;
}  // namespace eng

class TarnwickExtensions {
 public:
  // A new list in random order; the input is unchanged.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    std::vector<T> result;
    result.reserve(copy.size());
    while (!copy.empty()) {
      int i = eng::Random::Range(0, static_cast<int>(copy.size()));
      result.push_back(copy[static_cast<size_t>(i)]);
      copy.erase(copy.begin() + i);
    }
    return result;
  }
  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }
  // The first `count` elements of a shuffle (fewer when the list is shorter).
  template <class T>
  static std::vector<T> PickRandom(const std::vector<T>& list, int count) {
    std::vector<T> shuffled = Shuffle(list);
    if (count < 0) count = 0;
    if (shuffled.size() > static_cast<size_t>(count)) shuffled.resize(static_cast<size_t>(count));
    return shuffled;
  }
  // One element at random; asserts on an empty list.
  template <class T>
  static T PickRandom(const std::vector<T>& list) {
    assert(!list.empty() && "PickRandom of an empty list: test the list first");
    return PickRandom(list, 1).at(0);
  }
  // The state at 0-based `index` in the player's state list; nullptr when index < 0 or past the end.
  static eng::AnimationState* GetStateAtIndex(eng::Animation& animation, int index);
  // The first state in list order whose clip plays; when none plays, the default clip's state
  // (nullptr without a default clip).
  static eng::AnimationState* GetActiveState(eng::Animation& animation);

  // Where a world point appears on screen through cameraOfWorldElement (the main camera when null),
  // as a local point of containerRect. canvasCamera sees the container when its canvas is in world
  // space (null: the canvas's own camera); a screen-space container takes the screen point as it is.
  // Without any camera to project through, the world point is taken as a screen point.
  static eng::Vec2 GetAnchoredPositionForOtherElement(eng::RectTransform& containerRect,
                                                      eng::Vec3 gameElementWorldPosition,
                                                      eng::Camera* canvasCamera,
                                                      eng::Camera* cameraOfWorldElement);
  static eng::Vec2 GetAnchoredPositionForOtherElement(eng::RectTransform& containerRect,
                                                      const eng::Transform& gameElementTransform,
                                                      eng::Camera* canvasCamera,
                                                      eng::Camera* cameraOfWorldElement);

  static eng::Color FadeColor(eng::Color color, float newAlpha) {
    color.a = newAlpha;
    return color;
  }
};

#pragma once
// List shuffles and random picks (from the engine's global random source, never the seeded one),
// and a colour operation.
#include <cassert>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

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
  static eng::Color FadeColor(eng::Color color, float newAlpha) {
    color.a = newAlpha;
    return color;
  }
};

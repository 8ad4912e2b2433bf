#pragma once
// Marks a range field edited with a two-handled slider between min and max. Only the authoring
// tools read it; the game carries the bounds for them.
struct MinMaxSlider {
  float min = 0;
  float max = 1;
  constexpr MinMaxSlider(float minValue, float maxValue) : min(minValue), max(maxValue) {}
};

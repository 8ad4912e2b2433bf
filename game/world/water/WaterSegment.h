#pragma once
// One column of a water surface: its height above rest, its vertical velocity and an extra height
// added when drawing.
struct WaterSegment {
  float wave = 0;
  float vel = 0;
  float extraWave = 0;

  float GetTotalWave() const { return wave + extraWave; }
};

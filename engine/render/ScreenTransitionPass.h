#pragma once
// The full-screen pass drawn after the cameras, for scene transitions and screen looks. The cover
// runs from 0 (the scene is fully visible) to 1 (the screen is fully covered) in one of two shapes:
// the shutter, vertical bands of the background colour that close from both sides of each band, or
// the wheel, `sections` wedges around the screen's centre that each sweep shut clockwise. With the
// fade set, the scene also fades toward the background colour as the cover grows, so the cover's
// edges melt into it. A vignette darkens toward the corners: darkness vignette x r^vignettePower,
// with r 0 at the centre and 1 at the corners.
// Drawn with plain geometry and blending, so it looks the same on every backend.
//
// Parameters are also reachable by name, as content and transition code address them: "cover",
// "backgroundColor", "sections", "vignette", "fadeToBackgroundColour" (int 0 or 1), "_VignettePower".
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class RenderDevice;

class ScreenTransitionPass {
 public:
  float cover = 0;                         // 0 open .. 1 covered; clamped when drawn
  Color backgroundColor = Color::Black();  // colour of the bands (its alpha is honoured)
  int sections = 1;                        // number of bands across the screen; at least 1 when drawn
  float vignette = 0;                      // darkness at the corners, 0 (none) .. 1 (black)
  enum class Shape { Shutter, Wheel };
  Shape shape = Shape::Shutter;
  bool fadeToBackground = false;  // the scene fades toward the background colour with the cover
  float vignettePower = 2;        // how fast the vignette darkens toward the corners; at least 0.1

  // Set a parameter by name. An unknown name or a value of the wrong kind is logged and returns
  // false. "sections" takes SetInt or SetFloat (rounded).
  bool SetFloat(std::string_view name, float value);
  bool SetInt(std::string_view name, int value);
  bool SetColor(std::string_view name, Color value);
  std::optional<float> GetFloat(std::string_view name) const;
  std::optional<Color> GetColor(std::string_view name) const;

  // True when drawing would change the picture.
  bool visible() const { return cover > 0 || vignette > 0; }
  // Draws over the whole device target (any clip is cleared). Call between the last camera flush
  // and Present. Does nothing when not visible().
  void Draw(RenderDevice& device) const;
};

}  // namespace eng

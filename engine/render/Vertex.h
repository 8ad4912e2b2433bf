#pragma once
// The one vertex format every drawing path produces: a position, an 8-bit colour and a texture
// coordinate. Positions are in world units inside a DrawList and in screen pixels (y down) once a
// camera has flushed them to a device. Texture coordinates are normalised (0..1, v down).
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

// A colour packed to bytes in r, g, b, a order, the layout the SDL geometry call reads.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  static constexpr Color32 From(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Vertex {
  Vec2 position;
  Color32 color;
  Vec2 uv;
};

// How a triangle's colour combines with what is already drawn.
enum class BlendMode : uint8_t {
  None,      // overwrite
  Alpha,     // src * srcAlpha + dst * (1 - srcAlpha), the default
  Additive,  // src * srcAlpha + dst
  Multiply,  // src * dst
};

}  // namespace eng

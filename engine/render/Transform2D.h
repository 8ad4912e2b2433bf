#pragma once
// Where a drawn thing sits: local point -> world = position + rotate(scale * local, rotation).
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace eng {

struct Transform2D {
  Vec2 position;
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};

  Vec2 Apply(Vec2 local) const { return ToAffine().Apply(local); }
  // The same mapping as a matrix, for many points.
  Affine2D ToAffine() const {
    float r = rotation * DEG2RAD, c = std::cos(r), s = std::sin(r);
    return {c * scale.x, -s * scale.y, s * scale.x, c * scale.y, position.x, position.y};
  }
};

}  // namespace eng

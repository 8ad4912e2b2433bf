#pragma once
// Layer-in-mask tests over all 32 layers (bit n of the mask is layer n).
#include <cstdint>

#include "engine/core/GameObject.h"

class LayerMaskExtensions {
 public:
  // False for layers outside 0..31.
  static bool IsInLayerMask(uint32_t mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    return (mask & (1u << static_cast<unsigned>(layer))) != 0;
  }
  static bool IsInLayerMask(uint32_t mask, const eng::GameObject& object) {
    return IsInLayerMask(mask, object.layer());
  }
};

#pragma once
// A set of the 32 physics layers, one bit per layer, and the project's layer names. Names come from
// the project settings (SetLayerNames); until then only the built-in layers have names: "Default"
// (0), "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace eng {

struct LayerMask {
  static constexpr int LAYER_COUNT = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  // False for layers outside 0..31.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < LAYER_COUNT && ((static_cast<uint32_t>(value) >> layer) & 1u) != 0;
  }

  void Fields(FieldVisitor& v) { v("value", value); }

  // The layer with this name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The layer's name; "" for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers. A name no layer has is logged as a warning and adds nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Replaces every layer's name (empty = unnamed). Duplicate names are refused with a logged error;
  // the names stay as they were.
  static bool SetLayerNames(const std::array<std::string, LAYER_COUNT>& names);
  // Back to the built-in names only.
  static void ResetLayerNames();
};

}  // namespace eng

/*
 * Translates between layer names and bit positions through one table shared by the whole program.
 * Masks are built by looking up each name in turn, and a new table is checked in full before it
 * replaces the old one, so a name belongs to one layer at most.
 */
#include "engine/physics/LayerMask.h"

#include <set>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::array<std::string, LayerMask::LAYER_COUNT> BuiltInNames() {
  std::array<std::string, LayerMask::LAYER_COUNT> names{};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}
std::array<std::string, LayerMask::LAYER_COUNT>& Names() {
  static std::array<std::string, LayerMask::LAYER_COUNT> names = BuiltInNames();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them,
  // layer 3 with the built-in names.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < LAYER_COUNT; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LAYER_COUNT) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t bits = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Debug::LogWarning("LayerMask: no layer is named \"" + std::string(n) +
                        "\"; it adds nothing to the mask");
      continue;
    }
    // "Default" and "Water" give 1 | 16 = 17.
    bits |= 1u << layer;
  }
  return static_cast<int>(bits);
}

bool LayerMask::SetLayerNames(const std::array<std::string, LAYER_COUNT>& names) {
  std::set<std::string_view> seen;
  for (const std::string& n : names) {
    if (n.empty()) continue;
    if (!seen.insert(n).second) {
      Debug::LogError("Layer names refused: \"" + n + "\" names two layers; the names are unchanged");
      return false;
    }
  }
  Names() = names;
  return true;
}

void LayerMask::ResetLayerNames() {
  Names() = BuiltInNames();
}

}  // namespace eng

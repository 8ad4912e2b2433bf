/*
 * Draws a screen transition: a coloured cover that closes over the picture as bands or wedges, and
 * a vignette that darkens the edges. The setters find a parameter by name and only store it, and
 * Draw builds all geometry afresh from the stored values and the device size. It issues at most
 * two draw calls, the cover first and the vignette over it. It neither begins nor presents, so it
 * has to be called inside a frame.
 */
#include "engine/render/ScreenTransitionPass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {
namespace {

void Unknown(std::string_view name, const char* kind) {
  Debug::LogWarning("Screen transition has no " + std::string(kind) + " parameter '" + std::string(name) +
                    "'");
}

}  // namespace

// Values are stored as given, except sections, which is clamped and then rounded, so 2.6 becomes 3
// and -5 becomes 1. An unknown name logs a warning, changes nothing and returns false.
bool ScreenTransitionPass::SetFloat(std::string_view name, float value) {
  if (name == "cover")
    cover = value;
  else if (name == "vignette")
    vignette = value;
  else if (name == "sections")
    sections = static_cast<int>(std::lround(std::clamp(value, 1.0f, 4096.0f)));
  else if (name == "_VignettePower")
    vignettePower = value;
  else if (name == "fadeToBackgroundColour")
    fadeToBackground = value != 0;
  else
    return Unknown(name, "float"), false;
  return true;
}

bool ScreenTransitionPass::SetInt(std::string_view name, int value) {
  if (name == "sections") {
    // Stored without a clamp; Draw limits the count to 1 to 4096 before dividing by it.
    sections = value;
    return true;
  }
  if (name == "fadeToBackgroundColour") {
    fadeToBackground = value != 0;
    return true;
  }
  if (name == "cover" || name == "vignette" || name == "_VignettePower") return SetFloat(name, static_cast<float>(value));
  Unknown(name, "int");
  return false;
}

bool ScreenTransitionPass::SetColor(std::string_view name, Color value) {
  if (name != "backgroundColor") {
    Unknown(name, "colour");
    return false;
  }
  backgroundColor = value;
  return true;
}

// Unlike the setters, an unknown name gives nullopt without a warning. Whole numbers and flags
// come back as floats.
std::optional<float> ScreenTransitionPass::GetFloat(std::string_view name) const {
  if (name == "cover") return cover;
  if (name == "vignette") return vignette;
  if (name == "sections") return static_cast<float>(sections);
  if (name == "_VignettePower") return vignettePower;
  if (name == "fadeToBackgroundColour") return fadeToBackground ? 1.0f : 0.0f;
  return std::nullopt;
}

std::optional<Color> ScreenTransitionPass::GetColor(std::string_view name) const {
  if (name == "backgroundColor") return backgroundColor;
  return std::nullopt;
}

void ScreenTransitionPass::Draw(RenderDevice& device) const {
  if (!visible()) return;
  device.SetClip(std::nullopt);
  const float w = static_cast<float>(device.width()), h = static_cast<float>(device.height());
  std::vector<Vertex> v;
  std::vector<int> idx;
  auto quad = [&](float x0, float x1, Color32 c) {
    int a = static_cast<int>(v.size());
    v.push_back({{x0, 0}, c, {}});
    v.push_back({{x1, 0}, c, {}});
    v.push_back({{x1, h}, c, {}});
    v.push_back({{x0, h}, c, {}});
    idx.insert(idx.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
  };

  const float ratio = std::clamp(cover, 0.0f, 1.0f);
  if (ratio > 0) {
    Color32 c = Color32::From(backgroundColor);
    if (fadeToBackground && ratio < 1) {
      // The whole scene first, under the cover's own shape, so the two blend into one colour.
      quad(0, w, Color32::From(backgroundColor.WithAlpha(backgroundColor.a * ratio)));
    }
    if (ratio >= 1) {
      quad(0, w, c);  // one quad: no seams where band halves would meet
    } else if (shape == Shape::Wheel) {
      // Wedges around the centre, each swept from its start angle by ratio of its width; the fan
      // reaches past the screen's corners.
      const int n = std::clamp(sections, 1, 4096);
      const Vec2 centre{w * 0.5f, h * 0.5f};
      // The full diagonal is twice the distance from centre to corner, so the straight chords
      // between rim points still pass outside the screen.
      const float reach = std::sqrt(w * w + h * h);
      const float wedge = 2 * PI / static_cast<float>(n);
      // Shares about 64 steps per full circle among the wedges: 4 wedges at ratio 0.5 take 8 steps
      // each, and many thin ones take at least 1.
      const int steps = std::max(1, static_cast<int>(std::ceil(64.0f / static_cast<float>(n) * ratio)));
      for (int i = 0; i < n; ++i) {
        // Starts at twelve o'clock. The sine is negated below because y points down, so falling
        // angles run clockwise on screen.
        const float start = PI / 2 - wedge * static_cast<float>(i);
        const int a = static_cast<int>(v.size());
        v.push_back({centre, c, {}});
        for (int k = 0; k <= steps; ++k) {
          const float angle = start - wedge * ratio * static_cast<float>(k) / static_cast<float>(steps);
          v.push_back({centre + Vec2{std::cos(angle), -std::sin(angle)} * reach, c, {}});
          if (k > 0) idx.insert(idx.end(), {a, a + k, a + k + 1});
        }
      }
    } else {
      const int n = std::clamp(sections, 1, 4096);
      // Each band closes from both sides. At width 1200 with 4 sections and ratio 0.5, a band is
      // 300 wide and closing is 75, so the first band covers 0 to 75 and 225 to 300.
      const float band = w / static_cast<float>(n), closing = band * ratio * 0.5f;
      for (int i = 0; i < n; ++i) {
        float x0 = band * static_cast<float>(i), x1 = x0 + band;
        quad(x0, x0 + closing, c);
        quad(x1 - closing, x1, c);
      }
    }
    device.DrawGeometry(v, idx, nullptr, BlendMode::Alpha);
  }

  const float strength = std::clamp(vignette, 0.0f, 1.0f);
  if (strength > 0) {
    // Concentric rings of an ellipse through the screen corners at r = 1; alpha grows as r^2.
    constexpr int RINGS = 16, SEGMENTS = 48;
    constexpr float OUTER = 1.1f;  // past the corners, so the polygonal ring covers them
    v.clear();
    idx.clear();
    const Vec2 centre{w * 0.5f, h * 0.5f};
    const Vec2 radii{w * 0.5f * std::sqrt(2.0f), h * 0.5f * std::sqrt(2.0f)};
    v.push_back({centre, Color32{0, 0, 0, 0}, {}});
    for (int ring = 1; ring <= RINGS; ++ring) {
      float r = OUTER * static_cast<float>(ring) / RINGS;
      // The exponent is kept at 0.1 or more so that the alpha still rises outwards. With power 2
      // and full strength, ring 8 has r = 0.55 and falloff 0.3025, giving alpha 77; beyond r = 1
      // falloff is capped at 1 so the byte cannot overflow.
      const float falloff = vignettePower == 2 ? r * r : std::pow(r, std::max(0.1f, vignettePower));
      auto alpha = static_cast<uint8_t>(std::lround(255.0f * strength * std::min(falloff, 1.0f)));
      for (int s = 0; s < SEGMENTS; ++s) {
        float a = 2 * PI * static_cast<float>(s) / SEGMENTS;
        v.push_back({centre + Vec2{std::cos(a) * radii.x * r, std::sin(a) * radii.y * r},
                     Color32{0, 0, 0, alpha},
                     {}});
      }
    }
    // Vertex 0 is the centre, so ring 1 starts at index 1 and ring 2 at 49. The modulo joins the
    // last segment to the first: at(1, 48) is 1 again.
    auto at = [](int ring, int s) { return 1 + (ring - 1) * SEGMENTS + (s % SEGMENTS); };
    for (int s = 0; s < SEGMENTS; ++s) idx.insert(idx.end(), {0, at(1, s), at(1, s + 1)});
    for (int ring = 1; ring < RINGS; ++ring) {
      for (int s = 0; s < SEGMENTS; ++s) {
        idx.insert(idx.end(), {at(ring, s), at(ring + 1, s), at(ring + 1, s + 1)});
        idx.insert(idx.end(), {at(ring, s), at(ring + 1, s + 1), at(ring, s + 1)});
      }
    }
    device.DrawGeometry(v, idx, nullptr, BlendMode::Alpha);
  }
}

}  // namespace eng

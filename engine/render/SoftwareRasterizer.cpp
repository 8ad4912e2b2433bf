#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// x / 255 for x in 0..65025, exact.
inline uint32_t Div255(uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

template <BlendMode MODE>
inline void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if constexpr (MODE == BlendMode::None) {
    dst = (a << 24) | (r << 16) | (g << 8) | b;
  } else if constexpr (MODE == BlendMode::Alpha) {
    if (a == 0) return;
    if (a == 255) {
      dst = 0xFF000000u | (r << 16) | (g << 8) | b;
      return;
    }
    // Red and blue, then green, in one multiply each: every 16-bit lane holds at most 255 * 255.
    uint32_t d = dst, ia = 255 - a;
    uint32_t rb = ((r << 16) | b) * a + (d & 0xFF00FFu) * ia;
    rb = ((rb + 0x10001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t gg = g * a + ((d >> 8) & 255) * ia;
    dst = ((a + Div255((d >> 24) * ia)) << 24) | rb | (Div255(gg) << 8);
  } else if constexpr (MODE == BlendMode::Additive) {
    if (a == 0) return;
    uint32_t d = dst;
    uint32_t dr = std::min(255u, ((d >> 16) & 255) + Div255(r * a)),
             dg = std::min(255u, ((d >> 8) & 255) + Div255(g * a));
    uint32_t db = std::min(255u, (d & 255) + Div255(b * a));
    dst = (d & 0xFF000000u) | (dr << 16) | (dg << 8) | db;
  } else {  // Multiply
    uint32_t d = dst;
    dst = (d & 0xFF000000u) | (Div255(r * ((d >> 16) & 255)) << 16) | (Div255(g * ((d >> 8) & 255)) << 8) |
          Div255(b * (d & 255));
  }
}

// An attribute as a plane over the screen: value(x, y) = base + dx * x + dy * y.
struct Plane {
  float base = 0, dx = 0, dy = 0;
  float At(float x, float y) const { return base + dx * x + dy * y; }
};

struct Setup {
  Vec2 p[3];
  float area;  // twice the signed area, positive after winding is fixed
};

Plane MakePlane(const Setup& s, float f0, float f1, float f2) {
  const Vec2* p = s.p;
  Plane pl;
  pl.dx = ((f1 - f0) * (p[2].y - p[0].y) - (f2 - f0) * (p[1].y - p[0].y)) / s.area;
  pl.dy = ((f2 - f0) * (p[1].x - p[0].x) - (f1 - f0) * (p[2].x - p[0].x)) / s.area;
  pl.base = f0 - pl.dx * p[0].x - pl.dy * p[0].y;
  return pl;
}

template <BlendMode MODE, bool TEXTURED, bool FLAT>
void Fill(const RasterTarget& t, const Vertex* v[3], const Setup& s, const RasterTexture* tex) {
  const Vec2* p = s.p;
  float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
  float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
  int x0 = std::max(t.clip.x, static_cast<int>(std::floor(minX)));
  int x1 = std::min(t.clip.x + t.clip.width, static_cast<int>(std::ceil(maxX)));  // exclusive
  int y0 = std::max(t.clip.y, static_cast<int>(std::floor(minY)));
  int y1 = std::min(t.clip.y + t.clip.height, static_cast<int>(std::ceil(maxY)));
  if (x0 >= x1 || y0 >= y1) return;

  Plane cr, cg, cb, ca, pu, pv;
  uint32_t fr = v[0]->color.r, fg = v[0]->color.g, fb = v[0]->color.b, fa = v[0]->color.a;
  if constexpr (!FLAT) {
    cr = MakePlane(s, v[0]->color.r, v[1]->color.r, v[2]->color.r);
    cg = MakePlane(s, v[0]->color.g, v[1]->color.g, v[2]->color.g);
    cb = MakePlane(s, v[0]->color.b, v[1]->color.b, v[2]->color.b);
    ca = MakePlane(s, v[0]->color.a, v[1]->color.a, v[2]->color.a);
  }
  if constexpr (TEXTURED) {
    pu = MakePlane(s, v[0]->uv.x * tex->width, v[1]->uv.x * tex->width, v[2]->uv.x * tex->width);
    pv = MakePlane(s, v[0]->uv.y * tex->height, v[1]->uv.y * tex->height, v[2]->uv.y * tex->height);
  }
  // Texel steps in 16.16 fixed point; texture sizes far below 32768 keep them in range.
  constexpr float FIXED = 65536.0f;
  const int32_t duFixed = TEXTURED ? static_cast<int32_t>(pu.dx * FIXED) : 0;
  const int32_t dvFixed = TEXTURED ? static_cast<int32_t>(pv.dx * FIXED) : 0;
  const bool white = FLAT && fr == 255 && fg == 255 && fb == 255 && fa == 255;
  const int texMaxX = TEXTURED ? tex->width - 1 : 0, texMaxY = TEXTURED ? tex->height - 1 : 0;
  const uint32_t* texels = TEXTURED ? tex->pixels : nullptr;
  const ptrdiff_t texPitch = TEXTURED ? tex->pitch : 0;

  const int step = std::max(t.rowStep, 1);
  int first = y0 + ((t.rowPhase - y0) % step + step) % step;
  for (int y = first; y < y1; y += step) {
    const float yc = static_cast<float>(y) + 0.5f;
    // The span of pixel centres inside all three edges: lo <= xc < hi.
    float lo = static_cast<float>(x0) + 0.5f, hi = static_cast<float>(x1) + 0.5f;
    bool empty = false;
    for (int e = 0; e < 3 && !empty; ++e) {
      Vec2 a = p[e], b = p[(e + 1) % 3];
      // Inside: cross(b - a, c - a) >= 0 with c = (xc, yc), i.e. ax * xc + k >= 0.
      float ax = -(b.y - a.y), k = (b.x - a.x) * (yc - a.y) + (b.y - a.y) * a.x;
      if (ax == 0) {
        // A horizontal edge: only one of two triangles sharing it owns the row on it.
        if (k < 0 || (k == 0 && (b.x - a.x) < 0)) empty = true;
      } else if (ax > 0) {
        lo = std::max(lo, -k / ax);
      } else {
        hi = std::min(hi, -k / ax);
      }
    }
    if (empty) continue;
    // First and one-past-last pixel whose centre x + 0.5 lies in [lo, hi).
    int xs = std::max(x0, static_cast<int>(std::ceil(lo - 0.5f)));
    int xe = std::min(x1, static_cast<int>(std::ceil(hi - 0.5f)));
    if (xs >= xe) continue;
    uint32_t* row = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch;
    const float xc0 = static_cast<float>(xs) + 0.5f;
    float r = 0, g = 0, bl = 0, al = 0;
    int32_t uFixed = 0, vFixed = 0;
    if constexpr (!FLAT) {
      r = cr.At(xc0, yc), g = cg.At(xc0, yc), bl = cb.At(xc0, yc), al = ca.At(xc0, yc);
    }
    if constexpr (TEXTURED) {
      uFixed = static_cast<int32_t>(std::clamp(pu.At(xc0, yc), -16384.0f, 16384.0f) * FIXED);
      vFixed = static_cast<int32_t>(std::clamp(pv.At(xc0, yc), -16384.0f, 16384.0f) * FIXED);
    }
    for (int x = xs; x < xe; ++x) {
      uint32_t sr = fr, sg = fg, sb = fb, sa = fa;
      if constexpr (!FLAT) {
        sr = static_cast<uint32_t>(std::clamp(r, 0.0f, 255.0f) + 0.5f);
        sg = static_cast<uint32_t>(std::clamp(g, 0.0f, 255.0f) + 0.5f);
        sb = static_cast<uint32_t>(std::clamp(bl, 0.0f, 255.0f) + 0.5f);
        sa = static_cast<uint32_t>(std::clamp(al, 0.0f, 255.0f) + 0.5f);
        r += cr.dx, g += cg.dx, bl += cb.dx, al += ca.dx;
      }
      if constexpr (TEXTURED) {
        int tx = std::clamp(uFixed >> 16, 0, texMaxX);
        int ty = std::clamp(vFixed >> 16, 0, texMaxY);
        uFixed += duFixed, vFixed += dvFixed;
        uint32_t texel = texels[ty * texPitch + tx];
        if (white) {
          sa = texel >> 24, sr = (texel >> 16) & 255, sg = (texel >> 8) & 255, sb = texel & 255;
        } else {
          sa = Div255((texel >> 24) * sa);
          sr = Div255(((texel >> 16) & 255) * sr);
          sg = Div255(((texel >> 8) & 255) * sg);
          sb = Div255((texel & 255) * sb);
        }
      }
      Blend<MODE>(row[x], sr, sg, sb, sa);
    }
  }
}

template <BlendMode MODE>
void FillAny(const RasterTarget& t, const Vertex* v[3], const Setup& s, const RasterTexture* tex) {
  bool flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
  if (tex) {
    flat ? Fill<MODE, true, true>(t, v, s, tex) : Fill<MODE, true, false>(t, v, s, tex);
  } else {
    flat ? Fill<MODE, false, true>(t, v, s, tex) : Fill<MODE, false, false>(t, v, s, tex);
  }
}

}  // namespace

void RasterizeTriangles(const RasterTarget& target, std::span<const Vertex> vertices,
                        std::span<const int> indices, const RasterTexture* texture, BlendMode blend) {
  if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0)) texture = nullptr;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex* v[3] = {&vertices[static_cast<size_t>(indices[i])],
                          &vertices[static_cast<size_t>(indices[i + 1])],
                          &vertices[static_cast<size_t>(indices[i + 2])]};
    Setup s{{v[0]->position, v[1]->position, v[2]->position}, 0};
    s.area = Vec2::Cross(s.p[1] - s.p[0], s.p[2] - s.p[0]);
    if (!(std::fabs(s.area) > 1e-8f) || !std::isfinite(s.area)) continue;  // degenerate or not a number
    if (s.area < 0) {                                                      // one winding for the edge tests
      std::swap(v[1], v[2]);
      std::swap(s.p[1], s.p[2]);
      s.area = -s.area;
    }
    switch (blend) {
      case BlendMode::None:
        FillAny<BlendMode::None>(target, v, s, texture);
        break;
      case BlendMode::Alpha:
        FillAny<BlendMode::Alpha>(target, v, s, texture);
        break;
      case BlendMode::Additive:
        FillAny<BlendMode::Additive>(target, v, s, texture);
        break;
      case BlendMode::Multiply:
        FillAny<BlendMode::Multiply>(target, v, s, texture);
        break;
    }
  }
}

}  // namespace eng

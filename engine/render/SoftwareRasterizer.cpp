#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// ---- span kernels ------------------------------------------------------------------------------
// Each kernel works on a run of pixels four at a time, one 16-bit lane per channel (every product
// of two channels fits), with the scalar formulas above for the last few. The lane arithmetic is
// the scalar arithmetic channel by channel, so both give the same bytes.
static_assert(std::endian::native == std::endian::little,
              "the span kernels read ARGB8888 as B, G, R, A bytes");

using Bytes16 = uint8_t __attribute__((vector_size(16)));  // four pixels, one byte per channel
using Lanes8 = uint16_t __attribute__((vector_size(16)));  // two pixels, one 16-bit lane per channel
using Float4 = float __attribute__((vector_size(16)));     // one pixel's B, G, R, A
using Int4 = int32_t __attribute__((vector_size(16)));
using Bytes4 = uint8_t __attribute__((vector_size(4)));
using Pixels4 = uint32_t __attribute__((vector_size(16)));  // four ARGB pixels

constexpr int CHUNK = 128;  // pixels per pass of the staged kernels
constexpr Lanes8 ALPHA_LANES = {0, 0, 0, 255, 0, 0, 0, 255};
constexpr Lanes8 COLOUR_MASK = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};

struct Four {
  Lanes8 lo, hi;
};
inline Four Load4(const uint32_t* p) {
  Bytes16 b;
  std::memcpy(&b, p, sizeof b);
  const Bytes16 z{};
  const Bytes16 lo = __builtin_shufflevector(b, z, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
  const Bytes16 hi =
      __builtin_shufflevector(b, z, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
  return {reinterpret_cast<Lanes8>(lo), reinterpret_cast<Lanes8>(hi)};
}
inline void Store4(uint32_t* p, Four v) {
  const Bytes16 b = __builtin_shufflevector(reinterpret_cast<Bytes16>(v.lo), reinterpret_cast<Bytes16>(v.hi),
                                            0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  std::memcpy(p, &b, sizeof b);
}
inline Lanes8 Div255(Lanes8 x) {
  return (x + 1 + (x >> 8)) >> 8;
}
inline Lanes8 AlphaOf(Lanes8 v) {
  return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}
inline uint32_t Channel(uint32_t p, int shift) {
  return (p >> shift) & 255;
}

// Source over destination, per blend mode, as Blend<MODE> computes it.
template <BlendMode MODE>
inline Lanes8 BlendLanes(Lanes8 s, Lanes8 d) {
  const Lanes8 a = AlphaOf(s);
  if constexpr (MODE == BlendMode::Alpha) {
    // The alpha lane: a + (1 - a) * dstAlpha, which is the colour formula with a source of 255.
    return Div255((s | ALPHA_LANES) * a + d * (255 - a));
  } else if constexpr (MODE == BlendMode::Additive) {
    const Lanes8 sum = d + Div255(s * (a & COLOUR_MASK));  // the alpha lane keeps dst's
    return sum > 255 ? Lanes8{} + 255 : sum;
  } else {
    static_assert(MODE == BlendMode::Multiply);
    return Div255((s | ALPHA_LANES) * d);  // the alpha lane keeps dst's: 255 * d / 255
  }
}

// dst[i] = src[i] blended over dst[i].
template <BlendMode MODE>
void BlendSpan(uint32_t* dst, const uint32_t* src, int n) {
  if constexpr (MODE == BlendMode::None) {
    std::memcpy(dst, src, static_cast<size_t>(n) * sizeof *dst);
  } else {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
      if constexpr (MODE == BlendMode::Alpha || MODE == BlendMode::Additive) {
        // Four clear source pixels leave the destination as it is (d * 255 / 255 is exact), and
        // four opaque ones over-write it (alpha blending): the lane sums would give the same bytes.
        Pixels4 alpha;
        std::memcpy(&alpha, src + i, sizeof alpha);
        alpha &= 0xFF000000u;
        const auto clear = alpha == 0;
        if ((clear[0] & clear[1] & clear[2] & clear[3]) != 0) continue;
        if constexpr (MODE == BlendMode::Alpha) {
          const auto opaque = alpha == 0xFF000000u;
          if ((opaque[0] & opaque[1] & opaque[2] & opaque[3]) != 0) {
            std::memcpy(dst + i, src + i, 4 * sizeof *dst);
            continue;
          }
        }
      }
      const Four s = Load4(src + i), d = Load4(dst + i);
      Store4(dst + i, {BlendLanes<MODE>(s.lo, d.lo), BlendLanes<MODE>(s.hi, d.hi)});
    }
    for (; i < n; ++i)
      Blend<MODE>(dst[i], Channel(src[i], 16), Channel(src[i], 8), Channel(src[i], 0), src[i] >> 24);
  }
}

// texels[i] *= colours[i], channel by channel (a tinted texture).
void Modulate(uint32_t* texels, const uint32_t* colours, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const Four t = Load4(texels + i), c = Load4(colours + i);
    Store4(texels + i, {Div255(t.lo * c.lo), Div255(t.hi * c.hi)});
  }
  for (; i < n; ++i) {
    uint32_t t = texels[i], c = colours[i], out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= Div255(Channel(t, shift) * Channel(c, shift)) << shift;
    texels[i] = out;
  }
}

// The colour planes stepped along a row: B, G, R, A in one vector, each lane added to exactly as
// the scalar planes are, so the rounded colours are the same.
struct ColourStepper {
  Float4 value, step;
  Int4 Next() {
    Float4 c = value < 0 ? Float4{} : value;
    c = c > 255 ? Float4{} + 255 : c;
    value += step;
    return __builtin_convertvector(c + 0.5f, Int4);
  }
  void Fill(uint32_t* out, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Saturating packs are exact here (every value is 0..255) and keep the work in the vector unit.
    for (; i + 4 <= n; i += 4) {
      const Int4 c0 = Next(), c1 = Next(), c2 = Next(), c3 = Next();
      const __m128i lo = _mm_packs_epi32(reinterpret_cast<__m128i>(c0), reinterpret_cast<__m128i>(c1));
      const __m128i hi = _mm_packs_epi32(reinterpret_cast<__m128i>(c2), reinterpret_cast<__m128i>(c3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
      const Bytes4 bytes = __builtin_convertvector(Next(), Bytes4);
      std::memcpy(out + i, &bytes, sizeof bytes);
    }
  }
};

// SOLID: a flat untextured colour that overwrites (None, or Alpha with full alpha): a plain fill.
template <BlendMode MODE, bool TEXTURED, bool FLAT, bool SOLID = false>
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
  const Color32 flat = v[0]->color;
  const uint32_t flatPixel =
      (uint32_t{flat.a} << 24) | (uint32_t{flat.r} << 16) | (uint32_t{flat.g} << 8) | flat.b;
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
  const bool white = FLAT && flatPixel == 0xFFFFFFFFu;
  const int texMaxX = TEXTURED ? tex->width - 1 : 0, texMaxY = TEXTURED ? tex->height - 1 : 0;
  const uint32_t* texels = TEXTURED ? tex->pixels : nullptr;
  const ptrdiff_t texPitch = TEXTURED ? tex->pitch : 0;

  // Staging for one chunk of a row: the texels, and the colours (a flat colour is written once).
  uint32_t texBuf[TEXTURED ? CHUNK : 1];
  uint32_t colourBuf[SOLID ? 1 : CHUNK];
  if constexpr (FLAT && !SOLID) std::fill(colourBuf, colourBuf + CHUNK, flatPixel);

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
    uint32_t* out = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch + xs;
    if constexpr (SOLID) {
      std::fill(out, out + (xe - xs), MODE == BlendMode::None ? flatPixel : flatPixel | 0xFF000000u);
      continue;
    }
    const float xc0 = static_cast<float>(xs) + 0.5f;
    ColourStepper colours{};
    if constexpr (!FLAT) {
      colours.value = Float4{cb.At(xc0, yc), cg.At(xc0, yc), cr.At(xc0, yc), ca.At(xc0, yc)};
      colours.step = Float4{cb.dx, cg.dx, cr.dx, ca.dx};
    }
    int32_t uFixed = 0, vFixed = 0;
    if constexpr (TEXTURED) {
      uFixed = static_cast<int32_t>(std::clamp(pu.At(xc0, yc), -16384.0f, 16384.0f) * FIXED);
      vFixed = static_cast<int32_t>(std::clamp(pv.At(xc0, yc), -16384.0f, 16384.0f) * FIXED);
    }
    for (int left = xe - xs; left > 0;) {
      const int n = std::min(left, CHUNK);
      if constexpr (!FLAT) colours.Fill(colourBuf, n);
      const uint32_t* src = colourBuf;
      if constexpr (TEXTURED) {
        // The coordinates move linearly, so when both ends of the chunk lie on the texture every
        // texel between does too and needs no clamping.
        const int64_t last = n - 1;
        const auto inside = [](int64_t fixed, int max) { return fixed >= 0 && (fixed >> 16) <= max; };
        if (inside(uFixed, texMaxX) && inside(uFixed + last * duFixed, texMaxX) && inside(vFixed, texMaxY) &&
            inside(vFixed + last * dvFixed, texMaxY)) {
          for (int i = 0; i < n; ++i) {
            texBuf[i] = texels[(vFixed >> 16) * texPitch + (uFixed >> 16)];
            uFixed += duFixed, vFixed += dvFixed;
          }
        } else {
          for (int i = 0; i < n; ++i) {
            int tx = std::clamp(uFixed >> 16, 0, texMaxX);
            int ty = std::clamp(vFixed >> 16, 0, texMaxY);
            uFixed += duFixed, vFixed += dvFixed;
            texBuf[i] = texels[ty * texPitch + tx];
          }
        }
        if (!white) Modulate(texBuf, colourBuf, n);
        src = texBuf;
      }
      BlendSpan<MODE>(out, src, n);
      out += n;
      left -= n;
    }
  }
}

template <BlendMode MODE>
void FillAny(const RasterTarget& t, const Vertex* v[3], const Setup& s, const RasterTexture* tex) {
  const Color32 c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
  // Nothing to draw where every source alpha is zero: the planes through three zeros are zero.
  if ((MODE == BlendMode::Alpha || MODE == BlendMode::Additive) && c0.a == 0 && c1.a == 0 && c2.a == 0)
    return;
  const bool flat = c0 == c1 && c0 == c2;
  if (tex) {
    flat ? Fill<MODE, true, true>(t, v, s, tex) : Fill<MODE, true, false>(t, v, s, tex);
  } else if (flat && (MODE == BlendMode::None || (MODE == BlendMode::Alpha && c0.a == 255))) {
    Fill<MODE, false, true, true>(t, v, s, tex);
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

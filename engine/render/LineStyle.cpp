#include "engine/render/LineStyle.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
Vec2 Perp(Vec2 v) {
  return {-v.y, v.x};
}
}  // namespace

void DrawLine(DrawList& list, const DrawOrder& order, std::span<const Vec2> points, const LineStyle& style,
              const Transform2D& transform, BlendMode blend) {
  Affine2D toWorld = transform.ToAffine();
  // Scratch buffers kept per thread: a line drawn every frame allocates nothing once warmed up.
  static thread_local std::vector<Vec2> p;
  static thread_local std::vector<float> along;
  p.clear();
  for (Vec2 local : points) {
    Vec2 w = toWorld.Apply(local);
    if (p.empty() || (w - p.back()).sqrLength() > 1e-12f) p.push_back(w);
  }
  if (style.loop && p.size() > 2 && (p.front() - p.back()).sqrLength() <= 1e-12f) p.pop_back();
  if (p.size() < 2) return;
  const bool loop = style.loop && p.size() > 2;
  const size_t n = p.size();
  // Widths scale with the transform; a non-uniform scale uses the mean.
  const float widthScale = (std::fabs(transform.scale.x) + std::fabs(transform.scale.y)) * 0.5f;

  const size_t segments = loop ? n : n - 1;
  along.assign(n + 1, 0.0f);
  for (size_t i = 0; i < segments; ++i) along[i + 1] = along[i] + Vec2::Distance(p[i], p[(i + 1) % n]);
  const float total = along[segments] > 0 ? along[segments] : 1.0f;

  auto direction = [&](size_t from) { return (p[(from + 1) % n] - p[from]).normalized(); };
  list.BeginItem(order, nullptr, blend);
  // A loop repeats its first corner at the end so that the colour can run the full length.
  const size_t corners = loop ? n + 1 : n;
  for (size_t k = 0; k < corners; ++k) {
    size_t i = k % n;
    Vec2 dIn, dOut;
    if (loop) {
      dIn = direction((i + n - 1) % n);
      dOut = direction(i);
    } else {
      dIn = i > 0 ? direction(i - 1) : direction(0);
      dOut = i + 1 < n ? direction(i) : direction(n - 2);
    }
    float t = along[k] / total;
    float half = mathf::LerpUnclamped(style.startWidth, style.endWidth, t) * 0.5f * widthScale;
    Vec2 normal = Perp(dIn + dOut).normalized();
    if (normal.sqrLength() == 0) normal = Perp(dIn);  // the line turns back on itself
    float cosHalf = Vec2::Dot(normal, Perp(dIn));
    float extent = half / std::max(cosHalf, 1.0f / std::max(style.miterLimit, 1.0f));
    Color32 c = Color32::From(Color::Lerp(style.startColor, style.endColor, t));
    list.AddVertex(p[i] + normal * extent, c);
    list.AddVertex(p[i] - normal * extent, c);
  }
  for (size_t k = 0; k + 1 < corners; ++k) {
    int a = static_cast<int>(2 * k);
    list.AddTriangle(a, a + 1, a + 2);
    list.AddTriangle(a + 1, a + 3, a + 2);
  }
}

}  // namespace eng

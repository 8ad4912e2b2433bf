/*
 * Turns a sprite name, a tint and the fill settings into triangles. PopulateMesh asks the
 * installed picture lookup for vector shapes, then takes one of three paths: the whole rectangle,
 * a straight cut from one edge, or a triangle fan built by RadialFill. The size and picture
 * lookups are static state shared by all images, and both are tested before use because calling an
 * empty std::function throws.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSprites.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::function<std::optional<Vec2>(const std::string&)>& SizeLookup() {
  static std::function<std::optional<Vec2>(const std::string&)> lookup;
  return lookup;
}

// Texture coordinates are the point's place within `r`: x = 150 in a rectangle from 0 to 200 gives
// u = 0.75. A side without length gives 0 instead of a division by zero.
UiVertex At(const Rect& r, Vec2 p, Color c) {
  Vec2 uv{r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
  return {p, uv, c};
}

// The cosine of 90 degrees is not quite zero in floats; snapping makes axis directions exact, so
// RayToEdge can rule out the axis the ray does not cross.
Vec2 Direction(float degrees) {
  float rad = degrees * DEG2RAD;
  auto snap = [](float v) { return std::fabs(v) < 1e-6f ? 0.0f : v; };
  return {snap(std::cos(rad)), snap(std::sin(rad))};
}

// Where a ray from c (inside or on the rectangle) along d leaves the rectangle.
Vec2 RayToEdge(const Rect& r, Vec2 c, Vec2 d) {
  const float INF = std::numeric_limits<float>::infinity();
  auto axis = [&](float origin, float dir, float lo, float hi) {
    if (dir == 0) return INF;
    float t = ((dir > 0 ? hi : lo) - origin) / dir;
    return t > 1e-6f ? t : INF;  // on that edge already: the other axis decides
  };
  float t = std::min(axis(c.x, d.x, r.x, r.xMax()), axis(c.y, d.y, r.y, r.yMax()));
  // No edge lies ahead, as in a rectangle without size: the point falls back to the centre.
  if (!std::isfinite(t)) return c;
  return c + d * t;
}

struct Radial {
  Vec2 center;
  float start;  // degrees, counter-clockwise from +x, where a clockwise fill begins
  float span;
};

Radial RadialFor(const Rect& r, FillMethod m, int origin) {
  Vec2 bl{r.x, r.y}, tl{r.x, r.yMax()}, tr{r.xMax(), r.yMax()}, br{r.xMax(), r.y};
  // Wraps every origin into 0..3, negatives included: -1 % 4 is -1 in C++, and becomes 3.
  int o = ((origin % 4) + 4) % 4;
  if (m == FillMethod::Radial90) {
    const Radial t[4] = {{bl, 90, 90}, {tl, 0, 90}, {tr, -90, 90}, {br, 180, 90}};
    return t[o];
  }
  if (m == FillMethod::Radial180) {
    const Radial t[4] = {{(bl + br) * 0.5f, 180, 180},
                         {(bl + tl) * 0.5f, 90, 180},
                         {(tl + tr) * 0.5f, 0, 180},
                         {(br + tr) * 0.5f, -90, 180}};
    return t[o];
  }
  Vec2 c = r.center();
  const float starts[4] = {-90, 0, 90, 180};
  return {c, starts[o], 360};
}

// Builds a fan around the centre from angle a0 through `sweep` degrees. A counter-clockwise fill
// begins where a full clockwise one would end. Radial90 from the bottom left of a square,
// clockwise and full, has a0 = 90 and rims 0, 45 and 90: two triangles sharing the top right
// corner. At half, the sweep stops at 45 and one triangle is left.
void RadialFill(UiMesh& mesh, const Rect& r, FillMethod m, int origin, bool clockwise, float amount,
                Color col) {
  Radial rad = RadialFor(r, m, origin);
  float dir = clockwise ? -1.0f : 1.0f;
  float a0 = clockwise ? rad.start : rad.start - rad.span;
  float sweep = amount * rad.span;
  // The fan's rim: the start, every corner the sweep passes, the end.
  std::vector<float> rims{0};
  Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  for (Vec2 k : corners) {
    Vec2 d = k - rad.center;
    if (d.sqrLength() < 1e-8f) continue;
    // Degrees from a0 to the corner in the fill's direction; adding 720 keeps the fmod argument
    // positive. Corners at the very start or end are left out, since those points are added anyway
    // and would give triangles without area.
    float rel = std::fmod((std::atan2(d.y, d.x) * RAD2DEG - a0) * dir + 720.0f, 360.0f);
    if (rel > 1e-4f && rel < sweep - 1e-4f) rims.push_back(rel);
  }
  std::sort(rims.begin(), rims.end());
  rims.push_back(sweep);
  uint32_t c = mesh.AddVertex(At(r, rad.center, col));
  uint32_t prev = mesh.AddVertex(At(r, RayToEdge(r, rad.center, Direction(a0)), col));
  for (size_t i = 1; i < rims.size(); ++i) {
    uint32_t next = mesh.AddVertex(At(r, RayToEdge(r, rad.center, Direction(a0 + dir * rims[i])), col));
    mesh.AddTriangle(c, prev, next);
    prev = next;
  }
}
}  // namespace

void Image::SetSpriteSizeLookup(std::function<std::optional<Vec2>(const std::string&)> lookup) {
  SizeLookup() = std::move(lookup);
}

namespace {
std::function<const Sprite*(const std::string&)>& PictureLookup() {
  static std::function<const Sprite*(const std::string&)> lookup;
  return lookup;
}
}  // namespace

void Image::SetSpritePictureLookup(std::function<const Sprite*(const std::string&)> lookup) {
  PictureLookup() = std::move(lookup);
}

namespace {
float Clamp01Safe(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void Image::SetFillAmount(float amount) {
  _fillAmount = Clamp01Safe(amount);
}

float Image::fillAmount() const {
  return Clamp01Safe(_fillAmount);
}

void Image::SetNativeSize() {
  std::optional<Vec2> s;
  if (!sprite.empty() && SizeLookup()) s = SizeLookup()(sprite);
  if (!s) {
    Debug::LogWarning("Image.SetNativeSize: the size of sprite \"" + sprite + "\" on " + gameObject().name +
                      " is not known");
    return;
  }
  RectTransform& rt = rectTransform();
  // With both anchors together the parent's size adds nothing, so sizeDelta becomes the whole
  // size.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(*s);
}

void Image::PopulateMesh(UiMesh& mesh) const {
  const Sprite* shown = !sprite.empty() && PictureLookup() ? PictureLookup()(sprite) : nullptr;
  const Sprite* picture = shown && !shown->picture.empty() ? shown : nullptr;
  if (type == ImageType::Simple) {
    if (!picture) {
      Graphic::PopulateMesh(mesh);
      return;
    }
    mesh.Clear();
    PlaceTiled(mesh, rectTransform().rect(), [&](UiMesh& m, const Rect& cell) {
      m.AddPicture(picture->picture, picture->pictureSize, cell, _color);
    });
    return;
  }
  mesh.Clear();
  float f = fillAmount();
  if (f <= 0) return;
  Rect r = rectTransform().rect();
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * f;
      // Only 1 means the far edge here. From the right, width 200 at 0.25 covers x 150 to 200 of a
      // rectangle starting at 0.
      if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * f;
      if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    if (picture) {
      // The picture is fitted to the whole rectangle and then cut; fitting it to `part` would
      // squeeze it.
      mesh.AddPicture(picture->picture, picture->pictureSize, r, _color);
      mesh.ClipTo(part);
      return;
    }
    mesh.AddQuad(At(r, {part.x, part.y}, _color), At(r, {part.x, part.yMax()}, _color),
                 At(r, {part.xMax(), part.yMax()}, _color), At(r, {part.xMax(), part.y}, _color));
    return;
  }
  RadialFill(mesh, r, fillMethod, fillOrigin, fillClockwise, f, _color);
}

void Image::Fields(FieldVisitor& v) {
  v("sprite", sprite);
  v("type", type);
  v("fillMethod", fillMethod);
  v("fillOrigin", fillOrigin);
  v("fillClockwise", fillClockwise);
  v("fillAmount", _fillAmount);
}

void Image::ValidateContent(ContentIssues& issues) {
  if (sprite.empty()) return;
  ContentRoot::Found found = ContentSprites::Find(ContentRoot(issues.database().root()), sprite);
  // A name that is merely missing passes here; one refused for another reason is reported.
  if (!found && !found.missing)
    issues.Report("sprite", "the sprite name \"" + sprite + "\" " + found.problem);
}

}  // namespace eng

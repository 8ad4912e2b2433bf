/*
 * Submits one object's sprite to the draw list each time it is asked to, choosing vector shapes
 * first, then an assigned image, then the image file. Shapes are tessellated into a private list
 * in local units and replayed with the current transform and tint, so moving or fading them costs
 * no new tessellation. Images go through a reused Sprite value whose region is narrowed when a
 * sheet cell is set. The tint and dissolve are also registered here as animated properties.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/anim/AnimatedProperty.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace eng {

void SpriteRenderer::Fields(FieldVisitor& v) {
  v("sprite", sprite);
  v("region", region);
  v("pivot", pivot);
  v("pixelsPerUnit", pixelsPerUnit);
  v("image", image);
  v("shapes", shapes);
  v("color", color);
  v("flipX", flipX);
  v("flipY", flipY);
  v("blend", blend);
  v("sheetCell", sheetCell);
  v("dissolve", dissolve);
}

Rect SpriteRenderer::DrawnRegion(int imageWidth, int imageHeight) const {
  const Rect whole = region.width > 0 && region.height > 0
                         ? region
                         : Rect{0, 0, static_cast<float>(imageWidth), static_cast<float>(imageHeight)};
  // Without a cell the region goes back as it is, and an empty one still means the whole image.
  // With region (100, 0, 200, 100) and cell (0.5, 0, 0.25, 1) the result is (200, 0, 50, 100).
  if (!(sheetCell.width > 0 && sheetCell.height > 0)) return region;
  return {whole.x + sheetCell.x * whole.width, whole.y + sheetCell.y * whole.height, sheetCell.width * whole.width,
          sheetCell.height * whole.height};
}

Color SpriteRenderer::DrawnColor() const {
  if (!(dissolve > 0)) return color;
  Color c = color;
  // Capping dissolve at 1 keeps alpha from going negative; a dissolve of 0.25 on alpha 0.8 leaves
  // 0.6.
  c.a *= 1 - std::min(dissolve, 1.0f);
  return c;
}

void SpriteRenderer::SetSprite(const Sprite& s) {
  sprite = s.texturePath;
  region = s.region;
  pivot = s.pivot;
  pixelsPerUnit = s.pixelsPerUnit;
  // Submit prefers shapes and image over the path, so both must be cleared for the new file to
  // show. Tint, mirroring, blend and sheetCell stay as they were.
  image = nullptr;
  shapes.clear();
  if (s.shape) shapes.push_back(*s.shape);
}

void SpriteRenderer::SetShape(const VectorShape& shape) {
  // The image fields are kept but hidden for as long as shapes is not empty.
  shapes.assign(1, shape);
}

Sprite SpriteRenderer::GetSprite() const {
  Sprite s;
  s.texturePath = sprite;
  s.region = region;
  s.pivot = pivot;
  s.pixelsPerUnit = pixelsPerUnit;
  if (!shapes.empty()) s.shape = shapes.front();
  return s;
}

Vec2 SpriteRenderer::size() {
  if (!shapes.empty()) {
    // The bounds start from the first outline point; starting from the origin would stretch the
    // extent of shapes that lie away from it.
    bool any = false;
    Vec2 lo, hi;
    for (const auto& shape : shapes) {
      for (Vec2 p : ShapeOutline(shape)) {
        lo = any ? Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)} : p;
        hi = any ? Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)} : p;
        any = true;
      }
    }
    return hi - lo;
  }
  if (image)
    return pixelsPerUnit > 0 ? Vec2{image->width / pixelsPerUnit, image->height / pixelsPerUnit} : Vec2{};
  RenderSystem* system = RenderSystem::Current();
  if (!system || !system->device() || sprite.empty()) return {};
  return SpriteSize(GetSprite(), system->device()->textures());
}

void SpriteRenderer::RebuildShapes() {
  _shapeCache.Clear();
  // Order and transform are left at their defaults because Submit supplies the real ones on each
  // replay.
  for (const auto& shape : shapes) DrawVectorShape(_shapeCache, {}, shape, {});
  _cachedShapes = shapes;
  _cacheValid = true;
}

void SpriteRenderer::Submit(RenderContext& context) {
  Transform2D t = ToTransform2D(transform());
  if (!shapes.empty()) {
    // Comparing is cheap next to tessellating, and catches shapes edited in place.
    if (!_cacheValid || _cachedShapes != shapes) RebuildShapes();
    // Negating the scale mirrors about the local origin before rotation is applied, which leaves
    // the cached shapes usable for both directions.
    if (flipX) t.scale.x = -t.scale.x;
    if (flipY) t.scale.y = -t.scale.y;
    context.list.AppendTransformed(_shapeCache, context.order, t.ToAffine(), DrawnColor());
    return;
  }
  // Kept across frames so that the path is copied without allocating once it has been seen.
  _imageSprite.texturePath = sprite;
  // Reset on each call, since a sheet cell overwrites it below; otherwise the last cell would stay
  // in force after sheetCell is emptied.
  _imageSprite.region = region;
  _imageSprite.pivot = pivot;
  _imageSprite.pixelsPerUnit = pixelsPerUnit;
  SpriteLook look{DrawnColor(), flipX, flipY, blend};
  const bool cell = sheetCell.width > 0 && sheetCell.height > 0;
  if (image) {
    if (cell) _imageSprite.region = DrawnRegion(image->width, image->height);
    DrawSpriteTexture(context.list, context.order, _imageSprite, image->texture(), t, look);
  } else if (!sprite.empty()) {
    if (cell) {
      // Cell fractions need the image's pixel size, so the texture is fetched before drawing;
      // DrawSprite's own Get then finds the cached entry. If loading failed, DrawSprite draws
      // nothing.
      const std::shared_ptr<Texture> texture = context.device.textures().Get(sprite);
      if (texture) _imageSprite.region = DrawnRegion(texture->width(), texture->height());
    }
    DrawSprite(context.list, context.order, _imageSprite, t, context.device.textures(), look);
  }
}

void SpriteRenderer::ValidateContent(ContentIssues& issues) {
  if (sprite.empty()) return;
  ContentRoot::Found found = ContentRoot(issues.database().root()).Find(sprite);
  // A name that is acceptable but whose file is missing is not reported here.
  if (!found && !found.missing) issues.Report("sprite", "the image name \"" + sprite + "\" " + found.problem);
}

}  // namespace eng

namespace eng {
namespace {
// Clips and tweens reach a sprite's tint by "color" and its fade by "dissolve".
const bool kAnimatedProperties = [] {
  AnimatedProperty::Register<SpriteRenderer, Color>(
      "color", [](SpriteRenderer& s) { return s.color; }, [](SpriteRenderer& s, const Color& c) { s.color = c; });
  AnimatedProperty::Register<SpriteRenderer, float>(
      "dissolve", [](SpriteRenderer& s) { return s.dissolve; },
      [](SpriteRenderer& s, const float& d) { s.dissolve = d; });
  return true;
}();
}  // namespace
}  // namespace eng

/*
 * Turns a sprite into draw list geometry: a vector shape goes to the shape drawer, an image
 * becomes one textured quad of two triangles. DrawSprite resolves the path through the texture
 * cache and passes the result on to DrawSpriteTexture, which also serves callers that already hold
 * a texture. Both the quad and the reported size come from the same region and pixelsPerUnit.
 */
#include "engine/render/Sprite.h"

#include "engine/render/TextureCache.h"

namespace eng {
namespace {

Rect RegionOf(const Sprite& sprite, const Texture& texture) {
  if (sprite.region.width > 0 && sprite.region.height > 0) return sprite.region;
  return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

}  // namespace

Vec2 SpriteSize(const Sprite& sprite, TextureCache& textures) {
  if (sprite.shape || sprite.pixelsPerUnit <= 0) return {};
  auto texture = textures.Get(sprite.texturePath);
  if (!texture) return {};
  Rect r = RegionOf(sprite, *texture);
  return {r.width / sprite.pixelsPerUnit, r.height / sprite.pixelsPerUnit};
}

bool DrawSprite(DrawList& list, const DrawOrder& order, const Sprite& sprite, const Transform2D& transform,
                TextureCache& textures, const SpriteLook& look) {
  if (sprite.shape) {
    DrawVectorShape(list, order, *sprite.shape, transform, look.color, look.flipX, look.flipY);
    return true;
  }
  return DrawSpriteTexture(list, order, sprite, textures.Get(sprite.texturePath), transform, look);
}

bool DrawSpriteTexture(DrawList& list, const DrawOrder& order, const Sprite& sprite,
                       std::shared_ptr<Texture> texture, const Transform2D& transform,
                       const SpriteLook& look) {
  if (sprite.pixelsPerUnit <= 0) return false;
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
  Rect r = RegionOf(sprite, *texture);
  float w = r.width / sprite.pixelsPerUnit, h = r.height / sprite.pixelsPerUnit;
  // Places the pivot at the local origin: a 200 by 100 region at 100 pixels per unit with pivot
  // (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
  float x0 = -sprite.pivot.x * w, x1 = x0 + w;
  float y0 = -sprite.pivot.y * h, y1 = y0 + h;
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  float u0 = r.x / tw, u1 = r.xMax() / tw;
  float vTop = r.y / th, vBottom = r.yMax() / th;
  // Mirroring swaps texture coordinates and not corners, so a sprite with an off-centre pivot
  // still covers the same area.
  if (look.flipX) std::swap(u0, u1);
  if (look.flipY) std::swap(vTop, vBottom);
  Affine2D toWorld = transform.ToAffine();
  Color32 c = Color32::From(look.color);
  // The texture is moved away here, so its width and height must be read before this call.
  list.BeginItem(order, std::move(texture), look.blend);
  list.AddVertex(toWorld.Apply({x0, y0}), c, {u0, vBottom});
  list.AddVertex(toWorld.Apply({x1, y0}), c, {u1, vBottom});
  list.AddVertex(toWorld.Apply({x1, y1}), c, {u1, vTop});
  list.AddVertex(toWorld.Apply({x0, y1}), c, {u0, vTop});
  list.AddTriangle(0, 1, 2);
  list.AddTriangle(0, 2, 3);
  return true;
}

}  // namespace eng

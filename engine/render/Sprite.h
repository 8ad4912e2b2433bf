#pragma once
// A sprite: a region of an image file, or a vector shape. Drawn as one item at a transform, tinted
// by a colour (alpha included) and optionally mirrored. For UI images a sprite may also be a picture
// of vector shapes, fitted to the image's rectangle.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Transform2D.h"
#include "engine/render/VectorShape.h"

namespace eng {

class TextureCache;

struct Sprite {
  std::string texturePath;           // image file, loaded once through the device's TextureCache
  Rect region;                       // pixels in the image, x, y from its top-left; empty: the whole image
  Vec2 pivot{0.5f, 0.5f};            // normalised point of the region at the transform's position, y up
  float pixelsPerUnit = 100;         // image pixels per world unit
  std::optional<VectorShape> shape;  // when set, the sprite is this shape and the image fields are unused
  // When not empty (UI images), the sprite is this picture of shapes centred on the origin over
  // pictureSize units, and the image fields are unused.
  std::vector<VectorShape> picture;
  Vec2 pictureSize{0, 0};
};

// How a sprite is drawn this frame.
struct SpriteLook {
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  BlendMode blend = BlendMode::Alpha;
};

// Appends the sprite. An image that cannot be loaded (logged once by the cache) draws nothing and
// returns false; so does a non-positive pixelsPerUnit.
bool DrawSprite(DrawList& list, const DrawOrder& order, const Sprite& sprite, const Transform2D& transform,
                TextureCache& textures, const SpriteLook& look = {});

// Appends the sprite's image fields over an explicit texture instead of its texturePath (an
// off-screen camera image, a texture made at run time). A null texture or a non-positive
// pixelsPerUnit draws nothing and returns false; the shape is ignored.
bool DrawSpriteTexture(DrawList& list, const DrawOrder& order, const Sprite& sprite,
                       std::shared_ptr<Texture> texture, const Transform2D& transform,
                       const SpriteLook& look = {});

// The sprite's image size in world units before the transform (zero for a shape or a missing image).
Vec2 SpriteSize(const Sprite& sprite, TextureCache& textures);

}  // namespace eng

#pragma once
// Draws a sprite at its object: an image (a region of a PNG from content, or a camera's off-screen
// image) or vector shapes, tinted by color (alpha included) and optionally mirrored. The sprite can
// be swapped at run time by writing the fields or through SetSprite / SetShape. Vector shapes are
// tessellated once and re-tessellated only when they change.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorShape.h"

namespace eng {

class RenderImage;

class SpriteRenderer : public Renderer, public ContentValidated {
  ENG_TYPE(SpriteRenderer, Renderer)

  std::string sprite;               // image file, as the device's texture cache loads it; empty: none
  Rect region;                      // pixels of the image, from its top-left; empty: the whole image
  Vec2 pivot{0.5f, 0.5f};           // normalised point of the image at the object's position, y up
  float pixelsPerUnit = 100;        // image pixels per world unit
  RenderImage* image = nullptr;     // when set, shown instead of the file (a camera's target image)
  std::vector<VectorShape> shapes;  // when not empty, drawn in order instead of any image
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  BlendMode blend = BlendMode::Alpha;
  // Sprite-sheet cell: the part of the image (or of `region`) drawn, as fractions of it from its
  // top-left; empty draws all of it. Images only; shapes ignore it.
  Rect sheetCell;
  // Fades the sprite out: 0 draws it as it is, 1 not at all (alpha times 1 - dissolve).
  float dissolve = 0;

  void Fields(FieldVisitor& v);
  // An image named by content is a file under the content folder: a name the content root's guard
  // refuses is a content error.
  void ValidateContent(ContentIssues& issues) override;

  // Swaps to an image sprite (clearing any shapes) or to a single vector shape.
  void SetSprite(const Sprite& sprite);
  void SetShape(const VectorShape& shape);
  // The current sprite as a value (the first shape when there are shapes).
  Sprite GetSprite() const;
  // The drawn size in world units before the object's scale: the image's size, or the shapes' extent.
  Vec2 size();

  void Submit(RenderContext& context) override;
  // The pixels of an image of that size drawn with `region` and `sheetCell`.
  Rect DrawnRegion(int imageWidth, int imageHeight) const;
  // `color` with the dissolve applied.
  Color DrawnColor() const;

 private:
  void RebuildShapes();

  Sprite _imageSprite;   // the image fields as drawn last frame
  DrawList _shapeCache;  // the shapes in local units, untinted, unmirrored
  std::vector<VectorShape> _cachedShapes;
  bool _cacheValid = false;
};

}  // namespace eng

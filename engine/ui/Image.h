#pragma once
// A sprite (by name) tinted by the graphic's colour, drawn whole or filled part way. A filled image
// shows fillAmount (0..1, clamped on every write) of its rectangle: horizontally or vertically from
// an edge, or by angle around a corner (Radial90), an edge's middle (Radial180) or the centre
// (Radial360), clockwise unless fillClockwise is off. The shown part keeps the sprite's texture
// coordinates of the rectangle it covers. A sprite that is a picture of vector shapes is drawn as
// that picture fitted to the rectangle (a horizontal or vertical fill shows the filled part of it; a
// radial fill stays in the colour alone).
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/ContentValidation.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom
// left, 1 top left, 2 top right, 3 bottom right; Radial180 0 bottom, 1 left, 2 top, 3 right;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic, public ContentValidated {
  ENG_TYPE(Image, Graphic)

  std::string sprite;  // empty: a plain rectangle in the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const;          // 0..1 whatever content wrote
  void SetFillAmount(float amount);  // clamped to 0..1; NaN reads as 0

  // Sizes the rectangle to the sprite's pixel size. Without a sprite or a known size: logged, unchanged.
  void SetNativeSize();
  // Where sprite sizes come from (the drawing layer's sprite store). Empty: none known.
  static void SetSpriteSizeLookup(std::function<std::optional<Vec2>(const std::string& sprite)> lookup);
  // Where sprites that are pictures of vector shapes come from (the drawing layer's sprite store);
  // the lookup answers every name, and the image draws a picture when the answer has one. Empty:
  // no pictures.
  static void SetSpritePictureLookup(std::function<const Sprite*(const std::string& sprite)> lookup);

  void PopulateMesh(UiMesh& mesh) const override;
  void Fields(FieldVisitor& v);
  // A sprite name the content root's guard refuses (see ContentSprites) is a content error.
  void ValidateContent(ContentIssues& issues) override;

 private:
  float _fillAmount = 1;
};

}  // namespace eng

ENG_ENUM(eng::ImageType, {"Simple", 0}, {"Filled", 1})
ENG_ENUM(eng::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3},
         {"Radial360", 4})

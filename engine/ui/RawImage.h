#pragma once
// A UI graphic that shows a window of an off-screen image (a camera's target image) or of pixels
// made at run time (a downloaded picture, set from code): the part `uvRect` (normalised, origin
// bottom left) stretched over its rectangle and tinted by its colour. Without either, or before the
// image's first frame, it draws its rectangle in the colour. The off-screen image wins.
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RenderImage;
struct PixelImage;

class RawImage : public Graphic {
  ENG_TYPE(RawImage, Graphic)

  RenderImage* texture = nullptr;
  Rect uvRect{0, 0, 1, 1};
  std::shared_ptr<const PixelImage> pixels;  // not content: set from code

  void Fields(FieldVisitor& v);
  void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace eng

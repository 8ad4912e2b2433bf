#pragma once
// A UI graphic that shows a window of an off-screen image (a camera's target image): the part
// `uvRect` (normalised, origin bottom left) stretched over its rectangle and tinted by its colour.
// Without an image, or before the image's first frame, it draws its rectangle in the colour.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RenderImage;

class RawImage : public Graphic {
  ENG_TYPE(RawImage, Graphic)

  RenderImage* texture = nullptr;
  Rect uvRect{0, 0, 1, 1};

  void Fields(FieldVisitor& v);
  void PopulateMesh(UiMesh& mesh) const override;
};

}  // namespace eng

#pragma once
// A UI graphic that draws a picture of vector shapes (a VectorSprite) inside its rectangle, tinted
// by the graphic's colour. The picture is fitted to the rectangle: widths and heights stretch with
// it, while radii, corner radii and outline widths follow the smaller of the two stretches, so a
// rounded bubble keeps round corners at any size. Shapes are filled in list order, each outline
// over its own fill; gradients draw in their shape's fill colour. Pointer hits use the rectangle.
// With textureTiling or textureOffset set the picture repeats as a pattern inside the rectangle
// (each repeat fitted to its cell), which a UVScrollEffect can scroll.
#include "engine/ui/Graphic.h"
#include "game/framework/VectorSprite.h"

class UIVectorImage : public eng::Graphic {
  ENG_TYPE(UIVectorImage, eng::Graphic)

  VectorSprite* picture = nullptr;  // none: nothing is drawn

  void Fields(eng::FieldVisitor& v) { v("picture", picture); }

  void PopulateMesh(eng::UiMesh& mesh) const override;

 private:
  // The picture fitted to `r` (which is not empty).
  void DrawPicture(eng::UiMesh& mesh, const eng::Rect& r) const;
};

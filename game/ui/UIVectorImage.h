#pragma once
// A UI graphic that draws a picture of vector shapes (a VectorSprite) inside its rectangle, tinted
// by the graphic's colour. The picture is fitted to the rectangle: widths and heights stretch with
// it, while radii, corner radii and outline widths follow the smaller of the two stretches, so a
// rounded bubble keeps round corners at any size. Shapes are filled in list order, each outline
// over its own fill; gradients draw in their shape's fill colour. Pointer hits use the rectangle.
// With textureTiling or textureOffset set the picture repeats as a pattern inside the rectangle
// (each repeat fitted to its cell), which a UVScrollEffect can scroll.
#include <filesystem>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawer.h"
#include "game/framework/VectorSprite.h"

namespace eng {
class Image;
}

class UIVectorImage : public eng::Graphic {
  ENG_TYPE(UIVectorImage, eng::Graphic)

  VectorSprite* picture = nullptr;  // none: nothing is drawn

  void Fields(eng::FieldVisitor& v) { v("picture", picture); }

  void PopulateMesh(eng::UiMesh& mesh) const override;

 private:
  // The picture fitted to `r` (which is not empty).
  void DrawPicture(eng::UiMesh& mesh, const eng::Rect& r) const;
};

// Shows `picture` (a content path) on the image's object: a picture of vector shapes is drawn by the
// object's UIVectorImage, with the image switched off and the rectangle kept as authored; any other
// picture (or one the object has no vector image for) by the image itself at its native size, with
// the vector image emptied. An empty path leaves the image in its colour alone. True when the vector
// image took the picture.
bool ShowPicture(eng::Image& image, const std::string& picture);

// The UI drawer's sprites: a content path of a picture of vector shapes (a VectorSprite) is that
// picture, which images draw fitted to their rectangle; any other name is an image file under the
// content root (ContentSprites). Answers are remembered for the lookup's life.
eng::UiDrawer::SpriteLookup UISpriteLookup(std::filesystem::path contentRoot);

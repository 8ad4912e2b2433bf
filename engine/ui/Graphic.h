#pragma once
// Base of everything a canvas draws: a colour, a mesh in local space and whether it takes pointer
// hits. A graphic draws only below an active canvas; it is hit where its rectangle is (a fully
// transparent graphic still takes touches: invisible hit zones rely on it), unless raycastTarget
// is off. Graphics rebuild their mesh every time the canvas draws, so setters need no dirty flags.
//
// Graphics that draw a texture or a picture (a simple Image, the game's vector pictures) place it by
// textureTiling (repeats across the rectangle per axis) and textureOffset (in repeats; only the
// fraction counts, so a growing offset scrolls the pattern for ever); the pattern stays inside the
// rectangle. reveal (0..1) draws only that part of the rectangle, from its bottom edge up, for
// wipes in clips (the property "reveal"); it leaves pointer hits alone.
#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
  ENG_TYPE(Graphic, Component)

  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  bool raycastTarget = true;
  Vec2 textureOffset{};
  Vec2 textureTiling{1, 1};

  float reveal() const;  // 0..1 whatever content wrote
  void SetReveal(float amount) { _reveal = amount; }

  RectTransform& rectTransform() const;
  // The nearest canvas at or above this object; nullptr when none.
  Canvas* canvas() const;

  // Fills `mesh` (cleared first) with this graphic's triangles in local space. The base gives the
  // rectangle as one quad in the graphic's colour (a quad per repeat when tiled or offset).
  virtual void PopulateMesh(UiMesh& mesh) const;
  // What the canvas draws: PopulateMesh, then cut to the revealed part.
  void BuildMesh(UiMesh& mesh) const;
  // Whether a point in local space hits this graphic. The base: inside the rectangle.
  virtual bool Raycast(Vec2 localPoint) const;

  void OnCreate() override;
  void Fields(FieldVisitor& v);

 protected:
  // Draws the picture over `r` as textureTiling and textureOffset place it: `draw(mesh, cell)`
  // once per repeat (once over `r` itself when they are the defaults), clipped to `r`.
  template <class DrawFn>
  void PlaceTiled(UiMesh& mesh, const Rect& r, DrawFn&& draw) const {
    if (textureOffset == Vec2{} && textureTiling == Vec2{1, 1})
      draw(mesh, r);
    else
      mesh.AddTiled(r, textureTiling, textureOffset, draw);
  }

  Color _color = Color::White();
  float _reveal = 1;
};

}  // namespace eng

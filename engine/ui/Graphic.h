#pragma once
// Base of everything a canvas draws: a colour, a mesh in local space and whether it takes pointer
// hits. A graphic draws only below an active canvas; it is hit where its rectangle is (a fully
// transparent graphic still takes touches: invisible hit zones rely on it), unless raycastTarget
// is off. Graphics rebuild their mesh every time the canvas draws, so setters need no dirty flags.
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

  RectTransform& rectTransform() const;
  // The nearest canvas at or above this object; nullptr when none.
  Canvas* canvas() const;

  // Fills `mesh` (cleared first) with this graphic's triangles in local space. The base gives the
  // rectangle as one quad in the graphic's colour.
  virtual void PopulateMesh(UiMesh& mesh) const;
  // Whether a point in local space hits this graphic. The base: inside the rectangle.
  virtual bool Raycast(Vec2 localPoint) const;

  void OnCreate() override;
  void Fields(FieldVisitor& v);

 protected:
  Color _color = Color::White();
};

}  // namespace eng

#pragma once
// Shows one cell of a grid sprite sheet on the sprite renderer of its object, and a dissolve amount.
// The cell and the dissolve go to the renderer's sheet cell and dissolve; spriteVertexColor keeps the
// same parameters as one colour (row / rows, column / columns, dissolve, 1) for whatever reads them
// packed. The dissolve is copied every frame, so an animated dissolveAmount shows; the row and the
// column change only through their setters.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

class SpriteSheetHandler : public eng::Component {
  ENG_TYPE(SpriteSheetHandler, eng::Component)

  int numOfRows = 4;
  int numOfColumns = 4;
  int row = 0;
  int column = 0;
  float dissolveAmount = 0;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  eng::Color spriteVertexColor{0, 0, 0, 0};

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<SpriteSheetHandler>& m) {
    m.Add("SetRow", &SpriteSheetHandler::SetRow);
    m.Add("SetColumns", &SpriteSheetHandler::SetColumns);
    m.Add("SetDissolveAmount", &SpriteSheetHandler::SetDissolveAmount);
  }

  void OnCreate() override;
  void OnUpdate() override;

  void SetRow(int value);
  void SetColumns(int value);
  void SetDissolveAmount(float amount);

 private:
  void Write();
};

// A free rectangle of a sheet: (xOffset, yOffset) from its top-left, width and height, all as
// fractions of the image, written to the renderer every frame; spriteVertexColor keeps them packed as
// (width, height, xOffset, yOffset).
class SpriteSheetHandlerNoGrid : public eng::Component {
  ENG_TYPE(SpriteSheetHandlerNoGrid, eng::Component)

  float width = 1;
  float height = 1;
  float xOffset = 0;
  float yOffset = 0;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  eng::Color spriteVertexColor{0, 0, 0, 0};

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnUpdate() override;
};

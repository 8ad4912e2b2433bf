/*
 * Turns sheet coordinates into the fractions a sprite renderer takes, in a grid version and a free
 * one. The grid version computes its cell in Write, on creation and from the row and column
 * setters, and refreshes only the dissolve each frame. The free version passes its rectangle on
 * each frame without any conversion.
 */
#include "game/world/effects/SpriteSheetHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SpriteSheetHandler::Fields(eng::FieldVisitor& v) {
  v("numOfRows", numOfRows);
  v("numOfColumns", numOfColumns);
  v("row", row);
  v("column", column);
  v("dissolveAmount", dissolveAmount);
  v("spriteRenderer", spriteRenderer);
}

void SpriteSheetHandler::OnCreate() {
  // The renderer found on this object replaces whatever the field was loaded with.
  spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
  Write();
}

void SpriteSheetHandler::OnUpdate() { SetDissolveAmount(dissolveAmount); }

void SpriteSheetHandler::SetRow(int value) {
  row = value;
  Write();
}

void SpriteSheetHandler::SetColumns(int value) {
  column = value;
  Write();
}

void SpriteSheetHandler::SetDissolveAmount(float amount) {
  dissolveAmount = amount;
  // Blue is the dissolve's slot in the packed colour, the same one Write fills.
  spriteVertexColor.b = amount;
  if (eng::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->dissolve = amount;
}

void SpriteSheetHandler::Write() {
  // A sheet of no rows or columns would divide by zero: it counts as one cell.
  const float rows = static_cast<float>(std::max(1, numOfRows));
  const float columns = static_cast<float>(std::max(1, numOfColumns));
  // Row 1 and column 2 of a 4 by 4 sheet give 0.25 and 0.5. The packed colour has the row first,
  // but sheetCell has the column first, as x before y, so the two are swapped below.
  spriteVertexColor = {static_cast<float>(row) / rows, static_cast<float>(column) / columns, dissolveAmount, 1};
  if (eng::SpriteRenderer* sprite = spriteRenderer.Get()) {
    sprite->sheetCell = {spriteVertexColor.g, spriteVertexColor.r, 1 / columns, 1 / rows};
    sprite->dissolve = dissolveAmount;
  }
}

void SpriteSheetHandlerNoGrid::Fields(eng::FieldVisitor& v) {
  v("width", width);
  v("height", height);
  v("xOffset", xOffset);
  v("yOffset", yOffset);
  v("spriteRenderer", spriteRenderer);
}

void SpriteSheetHandlerNoGrid::OnCreate() {
  spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
  spriteVertexColor = {0, 0, 0, 0};
}

void SpriteSheetHandlerNoGrid::OnUpdate() {
  // The packed colour puts the size before the offset, while sheetCell takes the offset first.
  spriteVertexColor = {width, height, xOffset, yOffset};
  if (eng::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sheetCell = {xOffset, yOffset, width, height};
}

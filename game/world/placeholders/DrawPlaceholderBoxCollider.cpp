/*
 * Derives the box size from the line's current length, leaving it unchanged while either reference
 * is empty.
 */
#include "game/world/placeholders/DrawPlaceholderBoxCollider.h"

#include "game/world/placeholders/EndPointPlaceholder.h"

void DrawPlaceholderBoxCollider::SetSize() {
  eng::BoxCollider2D* box = _boxCollider.Get();
  EndPointPlaceholder* line = placeholder.Get();
  if (box && line) box->SetSize({line->GetDistance(), height});
}

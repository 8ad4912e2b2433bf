/*
 * Reads the line's geometry afresh on each update, leaving the measuring of the shape to the
 * derived SetSize.
 */
#include "game/world/placeholders/DrawPlaceholderCollider.h"

#include "engine/core/GameObject.h"
#include "game/world/placeholders/EndPointPlaceholder.h"

void DrawPlaceholderCollider::Fields(eng::FieldVisitor& v) {
  v("placeholder", placeholder);
  v("height", height);
}

void DrawPlaceholderCollider::OnCreate() {
  // A placeholder assigned in the template takes precedence over the one on this object.
  if (!placeholder) placeholder.Reset(GetComponent<EndPointPlaceholder>());
}

void DrawPlaceholderCollider::UpdateCollider() {
  EndPointPlaceholder* line = placeholder.Get();
  if (!line) return;
  SetSize();
  transform().SetPosition(line->GetCenterPoint());
  transform().SetLocalRotation(line->GetAngle());
}

/*
 * Sets the scale once, in OnStart, so a later change of screen size is not followed.
 */
#include "game/online/social/ClipSharePreviewScale.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

void ClipSharePreviewScale::OnStart() {
  const eng::Vec2 screen = eng::RenderSystem::screenSize();
  // A height below 1 counts as 1, which avoids dividing by zero.
  const float ratio = screen.x / std::max(screen.y, 1.0f);
  transform().SetLocalScale({ratio * 170.0f * 0.005882353f, 1.0f});
}

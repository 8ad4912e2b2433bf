/*
 * Passes the plugin's targetCamera to the field visitor under its own name.
 */
#include "game/world/Camera2DPlugin.h"

#include "game/world/Camera2D.h"

void Camera2DPlugin::Fields(eng::FieldVisitor& v) {
  v("targetCamera", targetCamera);
}

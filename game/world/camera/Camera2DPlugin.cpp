/*
 * Exposes the camera reference to field visitors.
 */
#include "game/world/camera/Camera2DPlugin.h"

#include "game/world/camera/Camera2D.h"

void Camera2DPlugin::Fields(eng::FieldVisitor& v) {
  v("targetCamera", targetCamera);
}

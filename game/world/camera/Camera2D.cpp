/*
 * Each fixed step passes one shared record, _info, through the mover and the plugins, and every
 * stage writes its result there before the next one reads it. ParsePlugins collects the
 * participants, OnStart fills the record's starting values, and ApplyPlugins then runs the stages
 * in a fixed order. The base position is kept apart from the offsets, which are summed anew each
 * step.
 */
#include "game/world/camera/Camera2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

eng::Ref<Camera2D>& Camera2D::Script() {
  // A function-local static is built on first use, so it does not depend on the initialisation
  // order of other files.
  static eng::Ref<Camera2D> script;
  return script;
}

void Camera2D::ParsePlugins() {
  _camera.Reset(gameObject().GetComponent<eng::Camera>());
  _mover.Reset(gameObject().GetComponent<Camera2DMover>());
  // This runs at both creation and start; without clearing, each plugin found twice would add its
  // offsets twice.
  _plugins.clear();
  for (Camera2DPlugin* plugin : gameObject().GetComponents<Camera2DPlugin>()) _plugins.emplace_back(plugin);
}

void Camera2D::OnCreate() {
  Pauseable::OnCreate();
  ParsePlugins();
  Script().Reset(this);
  _info.targets = targets;
}

void Camera2D::OnStart() {
  Pauseable::OnStart();
  // Content attaches every component of the object before the start: take the full set now.
  ParsePlugins();
  _info.targets = targets;
  if (!targets)
    eng::Debug::LogError("Camera2D on " + gameObject().name + " has no target provider (targets)");
  if (!_mover)
    eng::Debug::LogError("Camera2D on " + gameObject().name + " has no Camera2DMover on its object");
  _info.originalPosition = transform().position();
  _info.position = transform().localPosition();
  _info.oldTargetPosition = transform().localPosition();
  const float size = _camera ? _camera->orthographicSize : 0.0f;
  _info.orthographicSize = size;
  // Kept as the base for every later step, while orthographicSize changes with the plugins' zoom.
  _info.originalOrthographicSize = size;
}

void Camera2D::FixedUpdateWithPause() {
  ApplyPlugins(deltaTimeFixed);
}

void Camera2D::ApplyPlugins(float dt) {
  // The velocity below divides by dt, so a zero step must leave before that.
  if (dt <= 0) return;
  _info.targets = targets;
  if (targets) targets->CalculateTargetPosition();
  Camera2DMover* mover = _mover.Get();
  if (!mover) return;

  // Move.
  const eng::Vec3 p = mover->GetPosition(_info, dt);
  // Taken from the base position alone, so plugin offsets do not feed back into the velocity. A
  // move of 0.1 in 0.02 s gives 5.
  _info.velocity = {(p.x - _info.position.x) / dt, (p.y - _info.position.y) / dt};
  _info.speed = _info.velocity.length();
  _info.position = p;

  auto each = [this](auto&& f) {
    // Plugins destroyed since the lookup give an empty reference and disabled ones are passed
    // over, so neither contributes to a sum.
    for (auto& ref : _plugins)
      if (Camera2DPlugin* plugin = ref.Get(); plugin && plugin->isActiveAndEnabled()) f(*plugin);
  };

  eng::Vec2 moverOffset;
  each([&](Camera2DPlugin& plugin) { moverOffset += plugin.GetMoverOffset(*mover, _info, dt); });
  // The raw sum has to be in the record before the mover's GetOffset receives it.
  _info.targetMoverOffset = eng::Vec3(moverOffset, 0);
  _info.moverOffset = mover->GetOffset(_info, dt);

  eng::Vec2 postMover;
  each([&](Camera2DPlugin& plugin) { postMover += plugin.GetPositionOffsetPostMover(*mover, _info, dt); });
  _info.offsetPostMover = eng::Vec3(postMover, 0);

  // Starts from the original size, not the last one; otherwise a constant zoom offset would grow
  // the view on every step.
  float zoom = _info.originalOrthographicSize;
  each([&](Camera2DPlugin& plugin) { zoom += plugin.GetZoomOffset(*mover, _info, dt); });
  _info.orthographicSize = zoom;
  if (eng::Camera* camera = _camera.Get()) camera->orthographicSize = zoom;

  float roll = 0;
  each([&](Camera2DPlugin& plugin) { roll += plugin.GetRotationOffset(*mover, _info, dt); });
  _info.rotation = roll;
  transform().SetLocalRotation(roll);

  const float depth = transform().localPosition().z;
  transform().SetLocalPosition(eng::Vec3(_info.position.x + _info.moverOffset.x + _info.offsetPostMover.x,
                                         _info.position.y + _info.moverOffset.y + _info.offsetPostMover.y,
                                         depth));

  // Stored last so that the mover and plugins see the previous step's values throughout this step.
  // Without a provider the old target is kept.
  _info.oldTargetPosition = targets ? targets->targetPosition : _info.oldTargetPosition;
  _info.oldTargetMoverOffset = _info.targetMoverOffset;
}

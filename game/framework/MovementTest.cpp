/*
 * Turns held keys into forces on the body each frame; R reloads the scene even when no body is
 * set.
 */
#include "game/framework/MovementTest.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

void MovementTest::OnUpdate() {
  using eng::Input;
  using eng::KeyCode;
  if (eng::Rigidbody2D* body = _rigidbody.Get()) {
    const float vx = body->velocity().x;
    // The limit is checked per direction: at vx = 10 with a limit of 10 the right push stops,
    // while the left push still brakes.
    if ((Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) && vx > -_maxVelocityX)
      body->AddForce({-_moveForce, 0});
    if ((Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) && vx < _maxVelocityX)
      body->AddForce({_moveForce, 0});
    if (Input::GetKeyDown(KeyCode::W) && _useJump) body->AddForce({0, JUMP_FORCE});
  }
  if (Input::GetKeyDown(KeyCode::R))
    if (eng::Scene* active = eng::SceneManager::activeScene())
      eng::SceneManager::LoadScene(active->name(), eng::LoadSceneMode::Single);
}

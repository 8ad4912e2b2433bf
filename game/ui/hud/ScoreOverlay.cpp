#include "game/ui/hud/ScoreOverlay.h"

#include "engine/core/GameObject.h"

void ScoreOverlay::OnStart() {
  StateControllerConnection::OnStart();
  // A state already showing at start has shown the screen: hide it only otherwise.
  if (!IsVisible()) gameObject().SetActive(false);
}

void ScoreOverlay::Show() {
  StateControllerConnection::Show();
  Invoke("ShowOverlay", 0);
}

void ScoreOverlay::ShowOverlay() {
  gameObject().SetActive(true);
  for (eng::Animation* anim : {_animation.Get(), _flyAnimation.Get()})
    if (anim) anim->Play();
}

void ScoreOverlay::Hide() {
  gameObject().SetActive(false);
  StateControllerConnection::Hide();
}

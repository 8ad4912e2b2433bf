#pragma once
// A sprite that blinks out when its fighter loses life and fades back in: right after a hit it is
// transparent, and over max(0.25 x amount, 0.15) seconds of its own pause-aware clock its alpha
// climbs back to 1 on a quartic ease-in, one step per frame. A new hit restarts the blink from
// transparent; while the fighter's layer is paused the blink stands still. Red, green and blue are
// left alone.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/body/IHit.h"
#include "game/framework/pause/Pauseable.h"

class HitFlashEffect : public Pauseable, public IHit {
  ENG_TYPE(HitFlashEffect, Pauseable)

  static constexpr float SECONDS_PER_LIFE = 0.25f;
  static constexpr float SHORTEST = 0.15f;

  // Takes the sprite renderer on its own object.
  void OnStart() override;
  void UpdateWithPause() override;
  // A hit on an inactive blink (or one that has no sprite) shows nothing.
  void Hit(float amount) override;

  bool IsFlashing() const { return _total > 0; }

 private:
  void Show();

  eng::Ref<eng::SpriteRenderer> _render;
  float _total = 0;  // the running blink's length; 0: none runs
  float _time = 0;   // left of it
};

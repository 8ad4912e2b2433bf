/*
 * Queues two tweens on one source at start, kept apart by their delays. With volume 0.8, delay 0
 * and time 3, it peaks at 3 s, holds until 4 s and reaches 0.6 at 5.5 s.
 */
#include "game/sound/FadeInSound.h"

#include "engine/tween/Tweens.h"

void FadeInSound::OnStart() {
  if (!_source) return;
  // Read before the volume is zeroed, or both targets would be 0.
  const float full = _source->volume;
  _source->SetVolume(0);
  eng::Ref<eng::SoundSource> ref = _source;
  auto get = [ref] { return ref ? ref->volume : 0.0f; };
  auto set = [ref](float v) {
    if (ref) ref->SetVolume(v);
  };
  eng::Tweens::To(get, set, full, time).SetDelay(delay).SetEase(eng::Ease::Linear).SetTarget(_source.Get());
  eng::Tweens::To(get, set, full * SETTLED_LEVEL, time / 2)
      .SetDelay(delay + time + HOLD_TIME)
      .SetEase(eng::Ease::Linear)
      .SetTarget(_source.Get());
}

/*
 * OnStart detaches the object and subscribes to scene loads; the next load calls Remove, which
 * tweens the volume down and then destroys the object. Remove can also be called directly to fade
 * earlier.
 */
#include "game/sound/RemoveSoundSmoothlyOnSceneChange.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void RemoveSoundSmoothlyOnSceneChange::OnStart() {
  transform().SetParent(nullptr);
  eng::DontDestroyOnLoad(&gameObject());
  _hasStartRun = true;
  eng::SceneManager::sceneLoaded().Add(this, &RemoveSoundSmoothlyOnSceneChange::OnSceneLoaded);
}

void RemoveSoundSmoothlyOnSceneChange::OnDestroy() {
  // Ends the subscription so that later scene loads do not call a destroyed component.
  eng::SceneManager::sceneLoaded().Remove(this, &RemoveSoundSmoothlyOnSceneChange::OnSceneLoaded);
}

void RemoveSoundSmoothlyOnSceneChange::OnSceneLoaded(eng::Scene*, eng::LoadSceneMode) {
  if (_hasStartRun) Remove();
}

void RemoveSoundSmoothlyOnSceneChange::Remove() {
  // Another scene load during the fade must not start a second tween on the same volume.
  if (_isFadingOut) return;
  _isFadingOut = true;
  eng::SoundSource* source = GetComponent<eng::SoundSource>();
  if (!source) {
    // With nothing to fade, the object goes at once.
    eng::Destroy(&gameObject());
    return;
  }
  eng::Ref<eng::SoundSource> ref(source);
  // The callback holds a reference it can test, because the object may be destroyed before the
  // fade completes.
  eng::Ref<eng::GameObject> object(&gameObject());
  eng::Tween tween = eng::Tweens::To([ref] { return ref ? ref->volume : 0.0f; },
                                     [ref](float v) {
                                       if (ref) ref->SetVolume(v);
                                     },
                                     0.0f, _fadeTime);
  tween.SetTarget(source);
  if (_curve.empty())
    tween.SetEase(eng::Ease::Linear);
  else
    tween.SetEase(_curve);
  tween.OnComplete([object] {
    if (object) eng::Destroy(object.Get());
  });
}

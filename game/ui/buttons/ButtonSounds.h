#pragma once
// Plays the yes sound on a permitted click and the no sound on a refused one. Each is this add-on's
// template or else the UI settings' default; it is instantiated once under the add-on's object on
// first use and then played detached at the scene root, so the sound outlives the button.
#include "engine/core/GameObject.h"
#include "game/ui/buttons/ButtonComponent.h"

class RandomSound;

class ButtonSounds : public ButtonComponent {
  ENG_TYPE(ButtonSounds, ButtonComponent)

  eng::GameObject* yesSoundTemplate = nullptr;  // template carrying a RandomSound (a ButtonSound)
  eng::GameObject* noSoundTemplate = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("yesSoundTemplate", yesSoundTemplate);
    v("noSoundTemplate", noSoundTemplate);
  }

  void ClickAllowed(ButtonBase* button) override;
  void ClickDenied() override;

  // The instances made so far (empty before first use).
  RandomSound* YesSound() const { return _yesSound.Get(); }
  RandomSound* NoSound() const { return _noSound.Get(); }

 private:
  void PlaySound(eng::GameObject* templ, eng::Ref<RandomSound>& instance);
  eng::Ref<RandomSound> _yesSound;
  eng::Ref<RandomSound> _noSound;
};

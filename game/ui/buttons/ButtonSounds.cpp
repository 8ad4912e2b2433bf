/*
 * Both click outcomes end in one helper that takes a template and the slot holding its instance,
 * so the first click of a kind instantiates and later ones replay the same object.
 */
#include "game/ui/buttons/ButtonSounds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/sound/RandomSound.h"
#include "game/ui/UISettings.h"

void ButtonSounds::ClickAllowed(ButtonBase*) {
  PlaySound(UISettings::OrDefault(yesSoundTemplate, &UISettings::defaultYesSound), _yesSound);
}

void ButtonSounds::ClickDenied() {
  PlaySound(UISettings::OrDefault(noSoundTemplate, &UISettings::defaultNoSound), _noSound);
}

void ButtonSounds::PlaySound(eng::GameObject* templ, eng::Ref<RandomSound>& instance) {
  if (!templ) return;
  if (!instance) {
    eng::GameObject* made = eng::Instantiate(*templ, &transform());
    instance.Reset(made ? made->GetComponent<RandomSound>() : nullptr);
    // On failure the slot stays empty, so the next click tries and logs again; the unusable copy
    // is destroyed below so that copies do not pile up under the button.
    if (!instance) {
      eng::Debug::LogError("The button sound template " + templ->name + " of " + gameObject().name +
                           " has no RandomSound; give the template a ButtonSound");
      if (made) eng::Destroy(made);
      return;
    }
  }
  instance->Play(true);
}

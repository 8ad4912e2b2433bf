/*
 * Keeps one loading pop-up and switches it by activation, so later shows reuse the same object.
 * Listen ties Show and Close to the ad manager's LoadingPopup event, and both test the shared
 * static handles first because the pop-up may have been destroyed meanwhile.
 */
#include "game/publisher/PopLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/Resources.h"
#include "game/publisher/VindleAdManager.h"

void PopLoading::Show() {
  if (!s_instance) {
    const eng::GameObject* templ = Resources::FindTemplate(TEMPLATE_PATH);
    if (!templ) {
      eng::Debug::LogError(std::string("PopLoading: no template ") + TEMPLATE_PATH);
      return;
    }
    eng::GameObject* popup = eng::Instantiate(*templ);
    if (!eng::IsAlive(popup)) return;
    popup->transform().SetLocalScale(eng::Vec2(1, 1));
    s_popup.Reset(popup);
    // A template that already carries the component has set s_instance through OnCreate; another
    // is added only when that did not happen.
    if (!s_instance) s_instance.Reset(popup->AddComponent<PopLoading>());
  }
  if (eng::GameObject* popup = s_popup ? s_popup.Get() : (s_instance ? &s_instance->gameObject() : nullptr))
    popup->SetActive(true);
}

void PopLoading::Close() {
  if (s_instance) s_instance->gameObject().SetActive(false);
}

void PopLoading::Listen() {
  static bool listening = false;
  if (listening) return;
  listening = true;
  VindleAdManager::LoadingPopup.Add([](bool shown) {
    if (shown)
      Show();
    else
      Close();
  });
}

void Rotate::OnUpdate() {
  transform().SetLocalRotation(transform().localRotation() - speed);
}

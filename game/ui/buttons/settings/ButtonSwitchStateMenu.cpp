/*
 * Lights and dims one page and its header tab. The content is the page's own object, switched on
 * and off only if _disableWhenHidden is set; the header is a separate button, disabled while its
 * page is shown. Without a _headerButton the header calls do nothing.
 */
#include "game/ui/buttons/settings/ButtonSwitchStateMenu.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ButtonSwitchStateMenu::Fields(eng::FieldVisitor& v) {
  v("_inactiveColor", _inactiveColor);
  v("_activeColor", _activeColor);
  v("_imageTitle", _imageTitle);
  v("_headerButton", _headerButton);
  v("_disableWhenHidden", _disableWhenHidden);
}

void ButtonSwitchStateMenu::MakeContentActive() {
  if (_disableWhenHidden) gameObject().SetActive(true);
}

void ButtonSwitchStateMenu::MakeContentInactive() {
  if (_disableWhenHidden) gameObject().SetActive(false);
}

void ButtonSwitchStateMenu::ColorTitle(eng::Color color) {
  for (auto& image : _imageTitle)
    if (eng::Graphic* g = image.Get()) g->SetColor(color);
}

eng::Animation* ButtonSwitchStateMenu::HeaderAnim() {
  // The flag is set even if no animation is found, so the header is searched only once; while
  // there is no header the lookup stays open.
  if (!_headerAnimLooked && _headerButton) {
    _headerAnimLooked = true;
    _headerAnim.Reset(_headerButton->GetComponent<eng::Animation>());
  }
  return _headerAnim.Get();
}

void ButtonSwitchStateMenu::MakeHeaderActive() {
  ButtonSwitchHeader* header = _headerButton.Get();
  if (!header) return;
  header->Disable();
  ColorTitle(_activeColor);
  // An animation already playing is left to run on.
  if (eng::Animation* anim = HeaderAnim(); anim && !anim->isPlaying()) anim->Play();
  eng::Tweens::PunchScale(header->gameObject(), {0.2f, 0.2f}, 0.3f, 4, 1);
}

void ButtonSwitchStateMenu::MakeHeaderInactive() {
  ButtonSwitchHeader* header = _headerButton.Get();
  if (!header) return;
  header->Enable();
  ColorTitle(_inactiveColor);
  // Returns the tab to scale 1, since the punch from MakeHeaderActive may still be changing it.
  eng::Tweens::Scale(header->gameObject(), 1.0f, 0.1f);
}

eng::Transform& ButtonSwitchStateMenu::GetHighlightPos() {
  // The highlight belongs under the tab; the page's own transform serves only when there is no
  // header.
  return _headerButton ? _headerButton->transform() : transform();
}

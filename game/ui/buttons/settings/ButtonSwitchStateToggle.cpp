/*
 * Both content hooks end in Apply, where a single flag picks the colour, the content's active
 * state and the clip in one pass, skipping references that are not set.
 */
#include "game/ui/buttons/settings/ButtonSwitchStateToggle.h"

void ButtonSwitchStateToggle::Fields(eng::FieldVisitor& v) {
  v("_inactiveColor", _inactiveColor);
  v("_activeColor", _activeColor);
  v("_image", _image);
  v("_text", _text);
  v("_content", _content);
  v("_activeParticles", _activeParticles);
  v("_animation", _animation);
}

void ButtonSwitchStateToggle::Apply(bool active) {
  const eng::Color color = active ? _activeColor : _inactiveColor;
  for (const eng::Ref<eng::Image>& image : _image)
    if (eng::Image* i = image.Get()) i->SetColor(color);
  for (const eng::Ref<eng::Text>& text : _text)
    if (eng::Text* t = text.Get()) t->SetColor(color);
  for (const eng::Ref<eng::GameObject>& content : _content)
    if (eng::GameObject* go = content.Get()) go->SetActive(active);
  // Going inactive sends the particles no stop call; what has already been emitted is left to the
  // particle system.
  if (active)
    if (eng::ParticleSystem* particles = _activeParticles.Get()) particles->Play();
  if (eng::Animation* animation = _animation.Get()) animation->Play(active ? "Active" : "Inactive");
}

#include "game/modes/breakers/TextBreaker.h"

#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void TextBreaker::Fields(eng::FieldVisitor& v) {
  v("playOnAwake", playOnAwake);
  v("_letters", _letters);
  v("_delayTime", _delayTime);
  v("_stayTime", _stayTime);
  v("_animSpeed", _animSpeed);
}

void TextBreaker::Methods(eng::MethodTable<TextBreaker>& m) { m.Add("PlayAnimation", &TextBreaker::PlayAnimation); }

namespace {
// The letter's colour alpha to 0 at once (a tween writes only from its first step).
void HideAlpha(eng::GameObject& letter) {
  const eng::AnimatedProperty::Entry<eng::Color>* entry = nullptr;
  eng::Component* c = eng::AnimatedProperty::FindOn<eng::Color>(letter, "", "color", entry);
  if (c && entry && entry->get && entry->set) entry->set(*c, entry->get(*c).WithAlpha(0));
}
}  // namespace

void TextBreaker::OnStart() {
  Breaker::OnStart();
  if (playOnAwake)
    PlayAnimation();
  else if (!_played)
    gameObject().SetActive(false);
}

void TextBreaker::PlayAnimation() {
  _played = true;
  gameObject().SetActive(true);
  if (eng::GameObject* letters = _letters.Get()) {
    // A copy: the tweens never change the children, but the list must not move under the loop.
    const std::vector<eng::Transform*> children = letters->transform().children();
    const float n = static_cast<float>(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
      eng::GameObject& letter = children[i]->gameObject();
      const float delay = _delayTime / n * static_cast<float>(i);
      eng::Tweens::KillTarget(letter, true);  // a replay starts from the letter's resting pose
      const float angle = children[i]->localRotation();
      children[i]->SetLocalScale(eng::Vec2(0, 0));
      children[i]->SetLocalRotation(angle + TURN_DEGREES);
      HideAlpha(letter);
      eng::Tweens::Scale(letter, 1, _animSpeed).SetDelay(delay).SetEase(eng::Ease::OutBack);
      eng::Tweens::LocalRotate(letter, angle, _animSpeed).SetDelay(delay).SetEase(eng::Ease::OutBack);
      eng::Tweens::Fade(letter, 1, _animSpeed).SetDelay(delay).SetEase(eng::Ease::OutBack);
      eng::Tweens::Scale(letter, 0, _animSpeed).SetDelay(delay + _stayTime).SetEase(eng::Ease::InBack);
    }
  }
  Invoke("AnimationDone", Duration());
}

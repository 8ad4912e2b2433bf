#include "game/modes/breakers/TextBreaker.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

void TextBreaker::Fields(eng::FieldVisitor& v) {
  v("playOnAwake", playOnAwake);
  v("_letters", _letters);
  v("_delayTime", _delayTime);
  v("_stayTime", _stayTime);
  v("_animSpeed", _animSpeed);
}

void TextBreaker::Methods(eng::MethodTable<TextBreaker>& m) { m.Add("PlayAnimation", &TextBreaker::PlayAnimation); }

void TextBreaker::OnStart() {
  Breaker::OnStart();
  if (playOnAwake) PlayAnimation();
}

namespace {
// Sets the letter's alpha at once; false when it has nothing coloured (a sprite or a UI graphic).
bool SetAlpha(eng::GameObject& letter, float alpha) {
  bool coloured = false;
  if (auto* sprite = letter.GetComponent<eng::SpriteRenderer>()) {
    sprite->color.a = alpha;
    coloured = true;
  }
  if (auto* graphic = letter.GetComponent<eng::Graphic>()) {
    eng::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
    coloured = true;
  }
  return coloured;
}
}  // namespace

void TextBreaker::PlayAnimation() {
  gameObject().SetActive(true);
  const eng::Transform* letters = _letters ? &_letters->transform() : nullptr;
  const int count = letters ? letters->childCount() : 0;
  for (int i = 0; i < count; ++i) {
    eng::Transform* child = letters->GetChild(i);
    if (!child) continue;
    eng::GameObject& letter = child->gameObject();
    const float delay = _delayTime / static_cast<float>(count) * static_cast<float>(i);
    const float angle = child->localRotation();
    eng::Tweens::KillTarget(letter);
    child->SetLocalScale(eng::Vec2(0, 0));
    child->SetLocalRotation(angle + TURN_DEGREES);
    const bool coloured = SetAlpha(letter, 0);
    eng::Tweens::Scale(letter, eng::Vec2(1, 1), _animSpeed).SetDelay(delay).SetEase(eng::Ease::OutBack);
    eng::Tweens::LocalRotate(letter, angle, _animSpeed).SetDelay(delay).SetEase(eng::Ease::OutBack);
    if (coloured) eng::Tweens::Fade(letter, 1, _animSpeed).SetDelay(delay).SetEase(eng::Ease::OutBack);
    eng::Tweens::Scale(letter, eng::Vec2(0, 0), _animSpeed).SetDelay(delay + _stayTime).SetEase(eng::Ease::InBack);
  }
  Invoke("AnimationDone", Duration());
}

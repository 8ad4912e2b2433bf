#pragma once
// A switch state that lights up when it is the active one: its images and texts take
// `_activeColor`, its content objects are activated, its particles play and its animation plays the
// clip "Active"; when it stops being active they take `_inactiveColor`, the content is deactivated
// and the clip "Inactive" plays. Its header does nothing.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/settings/ButtonSwitchState.h"

class ButtonSwitchStateToggle : public ButtonSwitchState {
  ENG_TYPE(ButtonSwitchStateToggle, ButtonSwitchState)

  eng::Color _inactiveColor = eng::Color{1, 1, 1, 0.5f};
  eng::Color _activeColor = eng::Color::White();
  std::vector<eng::Ref<eng::Image>> _image;
  std::vector<eng::Ref<eng::Text>> _text;
  std::vector<eng::Ref<eng::GameObject>> _content;
  eng::Ref<eng::ParticleSystem> _activeParticles;
  eng::Ref<eng::Animation> _animation;

  void Fields(eng::FieldVisitor& v);

  void MakeContentActive() override { Apply(true); }
  void MakeContentInactive() override { Apply(false); }

 private:
  void Apply(bool active);
};

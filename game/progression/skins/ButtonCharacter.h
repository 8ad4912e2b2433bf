#pragma once
// One tile of the skin picker: a click selects it. Selected, it shows its scroll highlight and
// the skin's picker colour; deselected, the colour given by SetBackgroundColor.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/UIButton.h"

class BrumloSkin;

class ButtonCharacter : public UIButton {
  ENG_TYPE(ButtonCharacter, UIButton)

  // Raised by every Select, with this tile.
  eng::Event<ButtonCharacter*> WasSelected;
  eng::Ref<eng::GameObject> scrollEffect;  // the highlight shown while selected
  eng::Ref<eng::Image> background;
  BrumloSkin* skin = nullptr;
  eng::Ref<eng::GameObject> characterGFX;  // authoring only
  void Fields(eng::FieldVisitor& v) {
    v("scrollEffect", scrollEffect);
    v("background", background);
    v("skin", skin);
    v("characterGFX", characterGFX);
  }

  // The button's wake-up, then the highlight is hidden.
  void OnCreate() override;
  void SetBackgroundColor(eng::Color color);
  void ClickAction() override { Select(); }
  // Highlight on, the skin's picker colour (unchanged without a skin), then WasSelected.
  void Select();
  // Back to the grid colour, highlight off; no event.
  void Deselect();
  bool IsSelected() const { return _isSelected; }

 private:
  bool _isSelected = false;
  eng::Color _color = eng::Color::White();
};

#pragma once
// The skin picker: a grid of four columns of skin tiles with checkerboard backgrounds (`_color2`
// on the first tile and wherever row + column is even, `_color1` where it is odd). When it starts
// it selects the tile of the active skin (when that is a fighter skin), which raises
// OnCharacterSelected once. Picking another tile makes its skin the active one; picking the tile
// already selected dismisses the screen without changing anything.
// It is a pop-up screen: the overlay base opens, stacks and closes it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/progression/skins/ButtonCharacter.h"
#include "game/ui/overlays/Overlay.h"

class SkinCollection;

class CharacterSelectorOverlay : public Overlay {
  ENG_TYPE(CharacterSelectorOverlay, Overlay)

  static constexpr int COLUMNS = 4;

  std::vector<eng::Ref<ButtonCharacter>> buttons;  // grid order
  SkinCollection* _skins = nullptr;
  eng::Color _color1 = eng::Color::White();
  eng::Color _color2 = eng::Color::White();
  void Fields(eng::FieldVisitor& v) {
    v("buttons", buttons);
    v("_skins", _skins);
    v("_color1", _color1);
    v("_color2", _color2);
  }

  // Raised for every tile selected other than the one selected before, before the skin changes.
  eng::Event<> OnCharacterSelected;

  // After the base overlay's start.
  void OnStart() override;
  // The base overlay's clean-up, then the tiles' subscriptions end.
  void OnDestroy() override;
  // The handler of every tile's WasSelected.
  void OnWasSelect(ButtonCharacter* button);

  ButtonCharacter* Selected() const { return _oldSelected.Get(); }

 private:
  eng::Ref<ButtonCharacter> _oldSelected;
};

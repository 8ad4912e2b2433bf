#pragma once
// A component that takes the player's skin when the player starts (active ones only).
class BrumloSkin;

class IHaveSkin {
 public:
  virtual ~IHaveSkin() = default;
  virtual void GiveSkin(BrumloSkin* skin) = 0;
};

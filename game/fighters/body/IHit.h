#pragma once
// A fighter's child component that reacts to a hit. Called by the creature on every push that takes
// life, active or not, in object-tree order; `amount` is the life lost over full life.
class IHit {
 public:
  virtual ~IHit() = default;
  virtual void Hit(float amount) = 0;
};

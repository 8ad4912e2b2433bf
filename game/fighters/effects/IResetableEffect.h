#pragma once
// A fighter's child component put back to its start state when the creature is resurrected
// (inactive ones included, in object-tree order).
class IResetableEffect {
 public:
  virtual ~IResetableEffect() = default;
  virtual void Revert() = 0;
};

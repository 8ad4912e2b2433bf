#pragma once
// Something that weighs a condition on itself: bonus when the condition holds, else penalty.
enum class AboveOrBelow { Above = 0, Below = 1 };

class IWeightable {
 public:
  virtual ~IWeightable() = default;
  virtual float GetWeight(AboveOrBelow aboveOrBelow, float amount, float bonus, float penalty) = 0;
};

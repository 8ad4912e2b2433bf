#pragma once
// A fighter's child component that shows poison: ApplyPoison when a poison starts, RemovePoison when
// it ends; each ApplyPoison is followed by exactly one RemovePoison.
class IPoison {
 public:
  virtual ~IPoison() = default;
  virtual void ApplyPoison() = 0;
  virtual void RemovePoison() = 0;
};

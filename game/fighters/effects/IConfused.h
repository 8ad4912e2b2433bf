#pragma once
// A fighter's child component that shows confusion; an enemy calls it when its life reaches zero.
class IConfused {
 public:
  virtual ~IConfused() = default;
  virtual void Confused() = 0;
};

#pragma once
// Something the player collects once: Collect() answers whether this call collected it.
class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual bool Collect() = 0;
  virtual bool IsCollected() = 0;
};

#pragma once
// Something with a stable identity that lookups and storage keys are made from.
#include <string>

class IHaveUniqueId {
 public:
  virtual ~IHaveUniqueId() = default;
  virtual std::string GetId() = 0;
};

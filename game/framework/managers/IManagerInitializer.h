#pragma once
// Something that a manager initialises once: managers themselves and the platform systems they make.
class IManagerInitializer {
 public:
  virtual ~IManagerInitializer() = default;
  virtual void InitManager() = 0;
};

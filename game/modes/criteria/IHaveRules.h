#pragma once
// A component of the criteria segment that needs the scene's rules object: the challenge rules hand
// themselves to every one of them when they are created.
class GameRules;

class IHaveRules {
 public:
  virtual ~IHaveRules() = default;
  virtual void SetRules(GameRules* rules) = 0;
};

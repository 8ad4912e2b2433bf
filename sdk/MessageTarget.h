#pragma once
// How a native service's result messages reach the game: a named message with one text argument,
// addressed to a scene object by name. Delivered on the main thread, one at a time.
#include <string>

namespace sdk {

class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  virtual void SendMessage(const std::string& objectName, const std::string& message,
                           const std::string& text) = 0;
};

// Calls `message` (a method registered by name, taking one text) on every component of the first
// active object named objectName that has it. A missing object or a message no component takes is
// logged as a warning and dropped.
class SceneMessageTarget : public MessageTarget {
 public:
  void SendMessage(const std::string& objectName, const std::string& message,
                   const std::string& text) override;
};

}  // namespace sdk

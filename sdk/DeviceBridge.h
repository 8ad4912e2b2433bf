#pragma once
// The platform bridge the publisher layer uses: opening a web or store address and the system
// language's English name ("Chinese", "English", ...).
#include <string>

namespace sdk {

class DeviceBridge {
 public:
  virtual ~DeviceBridge() = default;
  virtual void OpenURL(const std::string& url) = 0;
  virtual std::string SystemLanguage() const = 0;
};

}  // namespace sdk

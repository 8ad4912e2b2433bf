#pragma once
// The local platform bridge: keeps the addresses asked to open (none is opened) and answers a
// language a test sets ("English" by default).
#include <vector>

#include "sdk/DeviceBridge.h"

namespace sdk {

class LocalDevice : public DeviceBridge {
 public:
  void OpenURL(const std::string& url) override { _opened.push_back(url); }
  std::string SystemLanguage() const override { return _language; }

  void SetSystemLanguage(std::string language) { _language = std::move(language); }
  const std::vector<std::string>& OpenedURLs() const { return _opened; }

 private:
  std::string _language = "English";
  std::vector<std::string> _opened;
};

}  // namespace sdk

#pragma once
// Opens a link outside the game (the browser, the mail program). Only http, https and mailto links
// without spaces or control characters are opened; anything else is refused with a logged error,
// so content can never start another program.
#include <string>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the link was handed to the system. Refused links return false.
  bool OpenURL(const std::string& url);
  static bool IsOpenable(const std::string& url);

 protected:
  virtual bool Open(const std::string& url) = 0;  // url has passed IsOpenable
};

// Desktop: xdg-open, started without a shell (the link is one argument, never parsed).
class DesktopUrlOpener final : public UrlOpener {
 protected:
  bool Open(const std::string& url) override;
};

// Keeps the links, for tests and headless runs.
class RecordingUrlOpener final : public UrlOpener {
 public:
  std::vector<std::string> opened;

 protected:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

}  // namespace eng

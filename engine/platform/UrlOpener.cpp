/*
 * Checks a link and hands it to the desktop. OpenURL runs IsOpenable first and calls the
 * platform's Open only when the link passes. The desktop Open starts xdg-open directly and waits
 * for it, so the caller blocks until that program exits.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {

bool UrlOpener::IsOpenable(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool scheme =
      lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
  if (!scheme) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::OpenURL(const std::string& url) {
  if (!IsOpenable(url)) {
    Debug::LogError("OpenURL: refused \"" + url +
                    "\": only http, https and mailto links without spaces open");
    return false;
  }
  return Open(url);
}

bool DesktopUrlOpener::Open(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Debug::LogError("OpenURL: cannot start xdg-open for " + url);
    return false;
  }
  // xdg-open hands the link over and exits; reap it so no zombie is left.
  int status = 0;
  waitpid(pid, &status, 0);
  // A normal exit with code 0 counts as success; an end by signal does not.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace eng

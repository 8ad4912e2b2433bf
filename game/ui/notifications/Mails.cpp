/*
 * Builds a mailto link and hands it to the platform, returning the platform's result. Subject and
 * body are percent-encoded, so an & or a space in them cannot break the query.
 */
#include "game/ui/notifications/Mails.h"

#include "engine/platform/Platform.h"

bool Mails::OpenNativeMail(const std::string& to, const std::string& subject, const std::string& body) {
  return eng::Platform::OpenURL("mailto:" + to + "?subject=" + EscapeURL(subject) +
                                "&body=" + EscapeURL(body));
}

std::string Mails::EscapeURL(const std::string& url) {
  static const char* HEX = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  // Read as unsigned so that bytes above 127 index HEX correctly: a space becomes %20, and a
  // two-byte UTF-8 character becomes two escapes.
  for (unsigned char c : url) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 0xF];
    }
  }
  return out;
}

#pragma once
// Opening the device's mail program with a prepared message.
#include <string>

class Mails {
 public:
  // Opens "mailto:" + to + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body) through
  // the platform's URL opener; false when it refused.
  static bool OpenNativeMail(const std::string& to, const std::string& subject, const std::string& body);
  // Percent-encoding of every byte outside letters, digits and "-_.~" (UTF-8 byte by byte); a
  // space becomes "%20", never "+".
  static std::string EscapeURL(const std::string& url);
};

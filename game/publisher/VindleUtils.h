#pragma once
// The publisher layer's small static helpers: the encrypted store's integers and texts, the store
// and privacy pages, the first-rating event, the system-language test, and the extra data the SDK
// pushes (read by the online parameters).
#include <string>

class VindleUtils {
 public:
  // The last JSON object of online parameters pushed by the SDK, and whether one arrived.
  static inline std::string extraData;
  static inline bool getReceiveExtraData = false;
  static inline int iphonexOffsetValue = 55;

  static constexpr const char* REVIEWED_KEY = "Vindle_REVIEWED";

  // The encrypted preference store; writes go to its file before they return.
  static int GetEncryptedIntByKey(const std::string& key, int defaultValue);
  static void SaveEncryptedIntByKeyValue(const std::string& key, int value);
  static std::string GetEncryptedStringByKey(const std::string& key, const std::string& defaultValue);
  static void SaveEncryptedStringByKeyValue(const std::string& key, const std::string& value);

  // "market://details?id=" + the application identifier setting.
  static void OpenReviewURL();
  // The privacy-policy address setting.
  static void OpenPrivacyURL();
  // The first rating: once per install (until "Vindle_REVIEWED" is set) the attribution token
  // event of the first rating.
  static void AddReviewLog();
  // The system language's name, lower-cased, contains "chinese".
  static bool IsCN();
  static void SendAttributionURL(const std::string& url, const std::string& position);
};

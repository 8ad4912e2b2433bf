#pragma once
// The publisher layer's small static helpers: the encrypted store's integers and texts, the store
// and privacy pages, the first-rating event, the system-language test, the online parameters (the
// statistics service's online configuration and the extra data the SDK pushes) and the first-run
// questions. Main thread only; nothing here throws.
#include <chrono>
#include <string>

#include "game/publisher/VindleOnlineParam.h"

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

  // ---- online parameters: read on every call, nothing is cached ----
  // The online configuration's value of _key (empty when there is none); defaultValue is unused.
  static std::string OnlineStringParam(const std::string& _key, const std::string& defaultValue);
  // The online configuration's value, else (null or empty) the parameter's default.
  static std::string OnlineParametersString(const VindleOnlineParam& _param);
  // OnlineParametersString as a decimal integer; a text that does not parse reads 0.
  static int OnlineParametersInt(const VindleOnlineParam& _param);
  // The top-level member _param.Key of the pushed extra data as text (a JSON string without its
  // quotes, a number as written). The default before any push, when the member is missing, and
  // (with a warning) when the pushed text is not a JSON object.
  static std::string OnlindParametersStringByVindleSDK(const VindleOnlineParam& _param);
  // OnlindParametersStringByVindleSDK as a decimal integer; a text that does not parse reads 0.
  static int OnlindParametersIntByVindleSDK(const VindleOnlineParam& _param);

  // ---- first run ----
  using DateTime = std::chrono::system_clock::time_point;
  static constexpr const char* LAUNCH_COUNT_KEY = "Vindle_LAUNCH_COUNT";
  static constexpr const char* FIRST_RUN_FLAG_KEY = "Vindle_First_RUN_FLAG";
  static constexpr const char* FIRST_TIME_KEY = "Vindle_Fist_Time_Value";
  // The player counts as new for this many minutes after the first run.
  static constexpr int NEW_USER_MINUTES = 1440;

  // True during the first launch (the stored launch count is below 2).
  static bool FirstLauch();
  // True when no first-run time is stored, or fewer than NEW_USER_MINUTES have passed since it
  // (a clock set back before it also counts as new).
  static bool isNewUser();
  // Reads the encrypted integer under key (default 0), stores 1, and answers whether it was 0.
  static bool IfFirstCheckEncrypted(const std::string& key);
  // On the first run only: stores now under FIRST_TIME_KEY.
  static void SaveFirstLoginTime();
  // Stores now as local date and time text under key (encrypted).
  static void SaveCurrTimeToEncrypted(const std::string& key);
  // The stored date and time; 1 January 1990 (local midnight) when nothing readable is stored.
  static DateTime GetDateTimeFromEncrypted(const std::string& key);
  // The wall clock the first-run questions and the launch counters read (PersistentTimers' clock,
  // so tests move both together).
  static DateTime Now();
};

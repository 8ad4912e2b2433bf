#pragma once
// The table of the game's online parameters with their built-in defaults. Read through VindleUtils:
// revive_countdown_time and cross_switch_main from the extra data the publisher SDK pushes,
// GET_MOREGAMES and Advrecovery from the event-statistics service's online configuration. The
// other entries and the flags are kept with the table; nothing in the game reads them.
#include "game/publisher/VindleOnlineParam.h"

class StaticOnlineParams {
 public:
  // The revive screen's countdown in seconds (integer).
  static inline const VindleOnlineParam revive_countdown_time{"revive_countdown_time", "3"};
  // The cross-promotion switch ("on" / "off").
  static inline const VindleOnlineParam cross_switch_main{"cross_switch_main", "off"};
  // The more-games badge threshold (integer text).
  static inline const VindleOnlineParam GET_MOREGAMES{"getmoregames", "1"};
  // Shown videos that trigger the one-off attribution event of the reached count (integer).
  static inline const VindleOnlineParam Advrecovery{"Advrecovery", "7"};

  static inline const VindleOnlineParam ads_inter_limit{"ads_inter_limit", "0"};
  static inline const VindleOnlineParam inters_ad_order{"inters_ad_order", "2"};
  static inline const VindleOnlineParam ads_inter_count_step2{"ads_inter_count_step2", "2"};
  static inline const VindleOnlineParam ads_inter_time{"ads_inter_time", "2147483647"};
  static inline const VindleOnlineParam cross_switch{"cross_switch", "off"};
  static inline const VindleOnlineParam cross_param{"cross_param", ""};
  static inline const VindleOnlineParam inersitialAdSwitch{"inersitialAdSwitch", "on"};
  static inline const VindleOnlineParam NativeAdSwitch{"NativeAdSwitch", "on"};

  static constexpr bool hasInterLimitFlag = false;
  static constexpr bool hasInterPatienceLimitFlag = false;
  static constexpr bool nativeAdSwitchOnFlag = true;
  static constexpr bool UseVindleSdk = true;
};

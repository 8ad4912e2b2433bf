#pragma once
// The XP bar's record of what it last showed: the XP it last finished counting up to, stored under
// "xp_bar_last_time_showed_xp" (default 0). The level-up reward waits until the bar has caught up
// with the player's XP, so the reward follows the bar's count-up.
class XPBar {
 public:
  static constexpr const char* LAST_SHOWED_KEY = "xp_bar_last_time_showed_xp";

  static int LastTimeShowedXP();
  static void SetLastTimeShowedXP(int value);
};

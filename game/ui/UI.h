#pragma once
// Access to the loaded UISettings.
class UISettings;

class UI {
 public:
  // The cached settings; loads the resource "UISettings" when none is cached (or it was destroyed)
  // and keeps it only when it is a UISettings. nullptr when missing: the first miss logs an error
  // (elements without timing or easing of their own then move instantly, without easing).
  static UISettings* settings();
  // Replaces the cached settings; a later miss is reported again.
  static void SetSettings(UISettings* settings);
};

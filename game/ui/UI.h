#pragma once
// Access to the loaded UISettings.
class UISettings;

class UI {
 public:
  // The cached settings; loads the resource "UISettings" when none is cached (or it was destroyed)
  // and keeps it only when it is a UISettings. nullptr when missing.
  static UISettings* settings();
  static void SetSettings(UISettings* settings);
};

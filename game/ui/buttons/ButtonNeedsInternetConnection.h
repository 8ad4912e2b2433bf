#pragma once
// Vetoes its button's clicks while the device has no internet connection, following the connection
// manager for its whole life. The first veto comes after the button listens, so a button that
// wakes up offline raises DeActivate at once; the connection's return raises Activate.
#include "game/ui/buttons/ButtonComponent.h"

class ButtonNeedsInternetConnection : public ButtonComponent {
  ENG_TYPE(ButtonNeedsInternetConnection, ButtonComponent)

  void AllComponentsPrepared() override;
  void OnDestroy() override;

 private:
  void IsConnected() { AllowClick(true); }
  void IsDisconnected() { AllowClick(false); }
  bool _subscribed = false;
};

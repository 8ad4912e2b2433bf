#pragma once
// The analytics add-on of a button: every allowed click (and, with trackDeniedClicks, every denied
// one) sends the design event "button:" + trackingId (+ ":denied") (+ ":" + the active scene's name
// when trackScene), made safe. A few ids also send their publisher events first (see the source).
// A button without a tracking id logs a warning naming its object and sends nothing.
#include <string>
#include <vector>

#include "game/online/ITrack.h"
#include "game/ui/buttons/ButtonComponent.h"

class ButtonAnalytics : public ButtonComponent, public ITrack {
  ENG_TYPE(ButtonAnalytics, ButtonComponent)

  static constexpr const char* SEPARATOR = ":";

  std::string trackingId;
  bool trackScene = false;
  bool trackDeniedClicks = false;

  void Fields(eng::FieldVisitor& v) {
    v("trackingId", trackingId);
    v("trackScene", trackScene);
    v("trackDeniedClicks", trackDeniedClicks);
  }

  void ClickAllowed(ButtonBase* button) override;
  void ClickDenied() override;
  void Track(bool denied);
  // The event name of a click, made safe.
  std::string TrackString(bool denied) const;
  std::vector<std::string> GetTrackingId() override;
};

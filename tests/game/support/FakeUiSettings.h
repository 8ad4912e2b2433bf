#pragma once
// UI settings for tests: a UISettings registered as the resource "UISettings" with a show and a hide
// timing (and, when asked, one easing for both), the cached settings cleared when it is made and
// when it goes.
#include "game/support/FakeResources.h"
#include "game/ui/UI.h"
#include "game/ui/UISettings.h"

namespace test {

struct FakeUiSettings {
  FakeUiSettings(FakeResources& resources, float showTime, float hideTime, float showDelay = 0)
      : settings(resources.AddAsset<UISettings>("UISettings")),
        show(resources.AddAsset<AnimationTimingData>("show")),
        hide(resources.AddAsset<AnimationTimingData>("hide")) {
    show._time = showTime;
    show.delay = showDelay;
    hide._time = hideTime;
    settings.defaultTimingData = &show;
    settings.defaultHideTimingData = &hide;
    UI::SetSettings(nullptr);
  }
  ~FakeUiSettings() { UI::SetSettings(nullptr); }
  FakeUiSettings(const FakeUiSettings&) = delete;
  FakeUiSettings& operator=(const FakeUiSettings&) = delete;

  // Shows and hides both ease with `ease`.
  void UseEase(FakeResources& resources, eng::Ease ease) {
    auto& easing = resources.AddAsset<AnimationEasingData>("ease");
    easing.ease = ease;
    settings.defaultEasingData = settings.defaultHideEasingData = &easing;
  }

  UISettings& settings;
  AnimationTimingData& show;
  AnimationTimingData& hide;
};

}  // namespace test

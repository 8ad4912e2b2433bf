#pragma once
// Shares the clip of the last game. With a leaderboard, the text is one of three share texts (at
// random) with "[SCORE]" replaced by the player's score on the board; without one, the sharing text
// set at start-up stays. The preview (when set) starts with the button and restarts whenever a
// recording stops.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/online/NativeLeaderboard.h"
#include "game/online/social/ClipPreview.h"
#include "game/ui/buttons/UIButton.h"



class ButtonShareClip : public UIButton {
  ENG_TYPE(ButtonShareClip, UIButton)

  static constexpr std::array<const char*, 3> SHARE_TEXTS = {"General/ShareText1", "General/ShareText2",
                                                             "General/ShareText3"};
  static constexpr int PLAYBACK_FRAME_RATE = 25;

  eng::Ref<ClipPreview> preview;
  Tarnwick::HighscoreV2::NativeLeaderboard* _leaderboard = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("preview", preview);
    v("_leaderboard", _leaderboard);
  }

  void OnStart() override;
  void OnDestroy() override;
  void ClickAction() override;
  void OnRecordingStopped();
  // The term's index for a random value in [0, 1]: floor(value x 3), at most 2.
  static int ShareTextIndex(float value);
  static std::string GetRandomShareText();

 private:
  bool _subscribed = false;
};

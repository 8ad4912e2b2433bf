#pragma once
// Records each game as a clip: from its start (25 frames per second, at most 125 frames: the last
// five seconds) to two seconds after game over. A recorder destroyed before that stops at once.
#include "game/modes/endgame/EndGameHandler.h"

class ClipShareRecord : public EndGameHandler {
  ENG_TYPE(ClipShareRecord, EndGameHandler)

  static constexpr int FRAME_RATE = 25;
  static constexpr int MAX_FRAMES = 125;
  static constexpr float STOP_DELAY = 2.0f;

  static void Methods(eng::MethodTable<ClipShareRecord>& m) {
    m.Add("StopRecording", &ClipShareRecord::StopRecording);
  }

  void OnStart() override;
  void OnGameOver() override;
  void OnDestroy() override;
  void StopRecording();
};

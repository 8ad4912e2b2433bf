/*
 * Keeps a running due time in _nextFrame, which NextWait alone moves forward, and sleeps away
 * whatever is left before it.
 */
#include "engine/render/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

FramePacer::FramePacer(FrameRateSettings settings, bool headless)
    : _settings(settings), _headless(headless) {}

void FramePacer::SetSettings(FrameRateSettings settings) {
  _settings = settings;
  // A due time worked out with the old frame length is dropped, so the next paced call starts a
  // new schedule and returns 0.
  _nextFrame = -1;
}

double FramePacer::frameSeconds() const {
  return 1.0 / (_settings.targetFrameRate >= 1 ? _settings.targetFrameRate : DEFAULT_FRAME_RATE);
}

bool FramePacer::paced() const {
  return !_headless && _settings.vSyncCount <= 0 && _settings.targetFrameRate >= 1;
}

double FramePacer::NextWait(double now) {
  if (!paced()) return 0;
  const double frame = frameSeconds();
  if (_nextFrame < 0 || now - _nextFrame > frame) {
    // First frame, or more than a frame late: start the schedule again instead of rushing to catch up.
    _nextFrame = now + frame;
    return 0;
  }
  double wait = std::max(0.0, _nextFrame - now);
  // Steps from the due time, not from now, so small delays don't add up: at 50 fps, due 10.020 and
  // now 10.005 give a wait of 0.015 and a next due time of 10.040.
  _nextFrame += frame;
  return wait;
}

void FramePacer::WaitForNextFrame() {
  if (!paced()) return;
  double now =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  double wait = NextWait(now);
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

}  // namespace eng

#pragma once
// The result of one rewarded-video request. A finished video reports CLOSE, then SUCCESS (the
// reward was earned) or CANCEL.
enum class VindleVideoStatus {
  NONET = 0,
  NOREADY = 1,
  SUCCESS = 2,
  FAIL = 3,
  CANCEL = 4,
  SHOW = 5,
  CLOSE = 6
};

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

// The status's name as the SDK and the logs spell it.
inline const char* ToString(VindleVideoStatus status) {
  switch (status) {
    case VindleVideoStatus::NONET:
      return "NONET";
    case VindleVideoStatus::NOREADY:
      return "NOREADY";
    case VindleVideoStatus::SUCCESS:
      return "SUCCESS";
    case VindleVideoStatus::FAIL:
      return "FAIL";
    case VindleVideoStatus::CANCEL:
      return "CANCEL";
    case VindleVideoStatus::SHOW:
      return "SHOW";
    case VindleVideoStatus::CLOSE:
      return "CLOSE";
  }
  return "UNKNOWN";
}

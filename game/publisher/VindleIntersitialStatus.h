#pragma once
// The result of one interstitial request.
enum class VindleIntersitialStatus { SHOW = 0, FAIL = 1, CLOSE = 2 };

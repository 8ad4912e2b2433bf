#pragma once
// The game's tagged debug log: one line per call, "[" + the caller's source file name + "_" + the
// caller's method + "]:" + the message, while logFlg is on. Both switches are on in debug builds
// (BRUMLO_DEBUG_BUILD) and off by default otherwise. Init makes the engine's information lines
// follow logFlg, so with the flag off the engine writes only its warnings and errors (a failure is
// never silenced). Main thread only.
#include <string_view>

class LogTool {
 public:
#ifdef BRUMLO_DEBUG_BUILD
  static constexpr bool DEFAULT_ON = true;
#else
  static constexpr bool DEFAULT_ON = false;
#endif
  // Read by the analytics facade to gate its console lines.
  static inline bool debug = DEFAULT_ON;
  static inline bool logFlg = DEFAULT_ON;

  // path: the caller's source path (__FILE__); only the part after its last "/" is written.
  // name: the caller's method. Never fails.
  static void Log(std::string_view log, std::string_view path, std::string_view name);
  // Once, at start-up: the engine's information lines are written only while logFlg is on.
  static void Init();
};

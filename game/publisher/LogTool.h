#pragma once
// The publisher layer's debug logger: one line per call, tagged with the caller's source file and
// member name, switched by one flag (on from start-up).
#include <string>

class LogTool {
 public:
  static inline bool debug = true;
  static inline bool logFlg = true;

  // While logFlg is on, writes "[" + last segment of path + "_" + name + "]:" + log to the debug log
  // at information level; otherwise nothing.
  static void Log(const std::string& log, const std::string& path, const std::string& name);
};

#include "game/publisher/LogTool.h"

#include "engine/core/Log.h"

void LogTool::Log(const std::string& log, const std::string& path, const std::string& name) {
  if (!logFlg) return;
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  eng::Debug::Log("[" + file + "_" + name + "]:" + log);
}

/*
 * Joins the caller's file name, method and message into one tagged line for the engine log, or
 * returns at once while logFlg is off.
 */
#include "game/publisher/LogTool.h"

#include <string>

#include "engine/core/Log.h"

void LogTool::Log(std::string_view log, std::string_view path, std::string_view name) {
  if (!logFlg) return;
  size_t slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string line;
  // The 4 is for the fixed characters: "[", "_" and "]:".
  line.reserve(file.size() + name.size() + log.size() + 4);
  line.append("[").append(file).append("_").append(name).append("]:").append(log);
  eng::Debug::Log(line);
}

void LogTool::Init() {
  eng::Debug::SetInfoEnabled(logFlg);
}

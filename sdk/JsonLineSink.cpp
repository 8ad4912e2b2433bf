/*
 * Each write makes sure the folder and file exist, appends one line and closes the file again, so
 * no handle is held between writes.
 */
#include "sdk/JsonLineSink.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"

namespace sdk {

bool JsonLineSink::Write(const nlohmann::json& record) {
  if (_file.empty()) return false;
  std::string problem;
  bool ok = eng::DataDir::Ensure(_file.parent_path()) && eng::DataDir::CreatePrivateFile(_file, problem);
  if (ok) {
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default handler would throw instead.
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    ok = static_cast<bool>(out);
  }
  if (!ok && !_warned) {
    _warned = true;
    eng::Debug::LogWarning("[sdk] cannot append to " + _file.string() + "; its service lines are dropped");
  }
  return ok;
}

}  // namespace sdk

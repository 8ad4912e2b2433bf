#pragma once
// Appends one JSON object per line to a file, creating its folder on the first write. An empty path
// writes nothing (a run without a data directory). A failed write is logged once per sink and the
// line is dropped; the caller's in-memory record is unaffected.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace sdk {

class JsonLineSink {
 public:
  explicit JsonLineSink(std::filesystem::path file) : _file(std::move(file)) {}

  bool Write(const nlohmann::json& record);
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  bool _warned = false;
};

}  // namespace sdk

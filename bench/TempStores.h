#pragma once
// Both preference stores opened on files in a fresh temporary directory for one benchmark, with the
// console quiet; closed and removed when it goes.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SecurePrefs.h"

namespace bench {

class TempStores {
 public:
  TempStores() {
    eng::Debug::SetConsoleEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "brumlo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
    eng::Prefs::Open(_path);
    eng::SecurePrefs::Open(_path);
  }
  ~TempStores() {
    eng::Prefs::Close();
    eng::SecurePrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempStores(const TempStores&) = delete;
  TempStores& operator=(const TempStores&) = delete;
  bool Ready() const { return eng::Prefs::isOpen() && eng::SecurePrefs::isOpen(); }

 private:
  std::filesystem::path _path;
};

}  // namespace bench

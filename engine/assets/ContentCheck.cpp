/*
 * Loads the .json files below a root into a database of its own and gathers the faults found. The
 * files are listed and sorted first, so the result does not depend on directory order. Each is
 * then loaded by its kind, and the registered cross-file rules run last.
 */
#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/Engine.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// A function-local static is built on first use, so a registration from another file's static
// initialiser works in whatever order those run.
std::vector<ContentCheck::CrossFileCheck>& CrossFileChecks() {
  static std::vector<ContentCheck::CrossFileCheck> checks;
  return checks;
}
}  // namespace

bool ContentCheck::AddCrossFileCheck(CrossFileCheck check) {
  CrossFileChecks().push_back(std::move(check));
  return true;
}

ContentCheck::Result ContentCheck::Run(const std::string& root) {
  Result result;
  std::error_code ec;
  if (std::string problem = ContentRoot::FolderProblem(root); !problem.empty()) {
    result.errors.push_back({root, "", problem});
    return result;
  }
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // Everything named .json but a folder: a link out of the root, a device or a FIFO is listed
    // as an error by the reading, not passed over.
    if (it->path().extension() == ".json" && !it->is_directory(ec))
      files.push_back(it->path().lexically_relative(root).generic_string());
  }
  // A failed listing is recorded, yet the files found up to then are still checked.
  if (ec) result.errors.push_back({root, "", "cannot be listed (" + ec.message() + ")"});
  std::sort(files.begin(), files.end());

  ContentDatabase db(root, ContentDatabase::Mode::Check);
  for (const std::string& file : files) {
    ++result.files;
    switch (ContentPath::KindOf(file)) {
      case ContentKind::Scene: {
        // "scenes/level1.json" has 18 characters, so 6 remain: "level1".
        const std::string name = file.substr(7, file.size() - 7 - 5);  // "scenes/" ... ".json"
        // Owns the built roots until this case ends. The vector may grow, but the objects the
        // loader points to stay in place.
        std::vector<std::unique_ptr<GameObject>> roots;
        db.BuildSceneWith(name, [&](const std::string& n) {
          roots.push_back(Engine::CreateDetached(n));
          return roots.back().get();
        });
        break;
      }
      case ContentKind::Template:
        db.LoadTemplate(file);
        break;
      case ContentKind::DataAsset:
        db.LoadAsset(file);
        break;
    }
  }
  result.errors.insert(result.errors.end(), db.errors().begin(), db.errors().end());
  // These pointers lead into db and end with it when Run returns, so a check must not keep them.
  std::vector<const Asset*> assets;
  for (const auto& asset : db._assets) assets.push_back(asset.get());
  for (const CrossFileCheck& check : CrossFileChecks()) check(assets, result.errors);
  return result;
}

}  // namespace eng

// libFuzzer target for the content loaders: the input becomes one content file, read as a data
// asset, a template and a scene, next to the small fixture tree (so references can reach real files).
// It must never crash, hang or leak; every refusal is a reported error.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"

namespace {

enum class FuzzKind { Small, Large };

// Mixes numbers, text, a colour, a list, an asset pointer and an object reference, so one input
// can exercise many field readers. Since next has this same type, assets can be chained.
class FuzzItem : public eng::Asset {
  ENG_TYPE(FuzzItem, eng::Asset)
  int amount = 0;
  float rate = 0;
  std::string label;
  eng::Color tint;
  std::vector<eng::Vec2> points;
  FuzzItem* next = nullptr;
  eng::Ref<eng::GameObject> prefab;
  void Fields(eng::FieldVisitor& v) {
    v("amount", amount);
    v("rate", rate);
    v("label", label);
    v("tint", tint);
    v("points", points);
    v("next", next);
    v("prefab", prefab);
  }
};

// The component counterpart: it can refer to an object, to another part and to a FuzzItem asset,
// which lets a template or scene reach into the data files.
class FuzzPart : public eng::Component {
  ENG_TYPE(FuzzPart, eng::Component)
  float speed = 0;
  eng::Rect area;
  eng::Ref<eng::GameObject> target;
  eng::Ref<FuzzPart> other;
  FuzzItem* item = nullptr;
  void Fields(eng::FieldVisitor& v) {
    v("speed", speed);
    v("area", area);
    v("target", target);
    v("other", other);
    v("item", item);
  }
};

// The fixture tree is made on the first call and reused for the rest of the process.
const std::string& Root() {
  static const std::string root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "brumlo-fuzz-XXXXXX").string();
    // mkdtemp writes the real directory name over the trailing X characters, so pattern holds the
    // usable path afterwards. Without a directory no input could be tested, hence the abort.
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(pattern + "/data");
    std::filesystem::create_directories(pattern + "/templates");
    std::filesystem::create_directories(pattern + "/scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(pattern + "/data/item.json") << R"({"type": "FuzzItem", "fields": {"amount": 1}})";
    std::ofstream(pattern + "/templates/part.json")
        << R"({"components": [{"type": "FuzzPart", "fields": {"item": "data/item.json"}}]})";
    return pattern;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Debug::SetConsoleEnabled(false);
  const std::string& root = Root();
  // Built with an explicit length, so zero bytes in the input are kept.
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* path : {"/data/f.json", "/templates/f.json", "/scenes/f.json"})
    std::ofstream(root + path, std::ios::binary) << text;
  eng::ContentCheck::Run(root);
  // Declared before the database so that it is destroyed after it, since locals go in reverse
  // order.
  eng::Engine engine;
  eng::ContentDatabase db(root);
  eng::ContentDatabase::Install(&db);
  db.LoadAsset("data/f.json");
  // Only a template that loaded is instantiated; a refused one leaves the run to continue with the
  // scene.
  if (eng::GameObject* t = db.LoadTemplate("templates/f.json")) eng::Instantiate(*t);
  eng::SceneManager::LoadSceneNow("f");
  // Runs one whole frame over whatever was loaded, so the input also passes through the engine's
  // frame step.
  engine.Frame();
  return 0;
}

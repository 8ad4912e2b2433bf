// Random bytes and mutated valid files fed to every loader: nothing may crash, hang or leak (the
// sanitizer build checks the last), and every refusal is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFixtures.h"
#include "engine/assets/ContentPath.h"

using namespace fixture;

namespace {
// Reads in binary mode so that the seed text can later be written back byte for byte. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Tokens that steer mutations into the loaders' interesting paths, past the JSON parser.
const char* const TOKENS[] = {"\"#hand\"",
                              "\"/Body\"",
                              "\"/\"",
                              "\"templates/Enemy.json\"",
                              "\"data/coins.json\"",
                              "null",
                              "[",
                              "]",
                              "{",
                              "}",
                              "1e39",
                              "-1",
                              "\"#\"",
                              "\"templates/t.json\"",
                              "{\"template\": ",
                              "4294967296",
                              "\"Large\"",
                              "true",
                              ",",
                              "\"\""};

// Applies one to four random edits, each to the result of the one before, so the text may shrink
// to nothing on the way and every case has to cope with an empty string.
std::string Mutate(std::string s, std::mt19937& rng) {
  int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    // The position may equal the size, which is valid for an insert but not for touching a byte.
    // The flip and delete cases therefore wrap it: with 10 bytes, position 10 becomes 0.
    size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
    switch (rng() % 4) {
      case 0:  // flip a byte
        if (!s.empty()) s[at % s.size()] = static_cast<char>(rng());
        break;
      case 1:  // delete a run
        if (!s.empty()) s.erase(at % s.size(), 1 + rng() % 8);
        break;
      case 2:  // insert a token
        s.insert(at, TOKENS[rng() % std::size(TOKENS)]);
        break;
      default: {  // duplicate a run elsewhere
        if (s.empty()) break;
        size_t from = rng() % s.size();
        // The run is copied out before the insert, and substr cuts it short at the end of the
        // text.
        std::string run = s.substr(from, 1 + rng() % 24);
        s.insert(at, run);
      }
    }
  }
  return s;
}
}  // namespace

// Each round breaks one fixture file, loads it the way its kind is loaded, runs the content check
// over the folder and puts the file back. So a round has exactly one altered file, and the other
// fixtures it refers to are intact.
TEST(ContentFuzz, MutatedAndRandomFilesNeverCrashTheLoaders) {
  eng::LogCapture log;
  std::vector<std::pair<std::string, std::string>> seeds;
  for (auto& entry : std::filesystem::recursive_directory_iterator(FixtureRoot()))
    if (entry.is_regular_file())
      seeds.emplace_back(entry.path().lexically_relative(FixtureRoot()).generic_string(),
                         ReadFile(entry.path()));
  // Without seeds, the modulo that picks one below would divide by zero.
  ASSERT_FALSE(seeds.empty());

  // A fixed seed gives the same sequence of draws on every run.
  std::mt19937 rng(20240611);
  TempContent content;
  content.CopyFixtures();
  constexpr int ROUNDS = 1500;
  for (int round = 0; round < ROUNDS; ++round) {
    auto& [path, text] = seeds[rng() % seeds.size()];
    std::string mutated;
    // One round in ten, 150 of the 1500, uses 0 to 255 random bytes, which includes an empty file;
    // the rest start from a valid file so that more of them get past the parser.
    if (round % 10 == 0) {
      mutated.resize(rng() % 256);
      for (char& c : mutated) c = static_cast<char>(rng());
    } else {
      mutated = Mutate(text, rng);
    }
    content.Write(path, mutated);
    // On a failure the trace prints the file and the exact bytes that caused it.
    SCOPED_TRACE(path + " <- " + mutated);
    eng::Engine engine;
    {
      eng::ContentDatabase db(content.root);
      eng::ContentDatabase::Install(&db);
      // Counted before the load, so that errors reported while the database was set up do not pass
      // for the report of this refusal.
      size_t before = db.errors().size();
      bool ok = true;
      // The kind comes from the path and not from the content, which may be garbage by now. A kind
      // without a case loads nothing here and leaves ok true.
      switch (eng::ContentPath::KindOf(path)) {
        case eng::ContentKind::Scene:
          ok = eng::SceneManager::LoadSceneNow(eng::ContentPath::Stem(path));
          break;
        case eng::ContentKind::Template:
          if (eng::GameObject* t = db.LoadTemplate(path)) {
            eng::Instantiate(*t);
          } else {
            ok = false;
          }
          break;
        case eng::ContentKind::DataAsset:
          ok = db.LoadAsset(path) != nullptr;
          break;
      }
      if (!ok) {
        EXPECT_GT(db.errors().size(), before) << "a refusal without a reported error";
      }
    }
    eng::ContentCheck::Run(content.root);
    // Restores the seed text, or the damage would pile up from round to round.
    content.Write(path, text);
  }
}

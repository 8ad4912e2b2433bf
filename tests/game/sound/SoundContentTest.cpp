/*
 * Runs sound content through the real database and checker. The first test plays the templates
 * under templates/Sounds on a headless audio system and expects a log free of errors and warnings;
 * the second builds a small content tree with deliberate gaps and compares the checker's complete
 * error list. The order of setup matters in the first: preferences, engine, audio, database and
 * resource source must exist before SoundManager::script() is called, since the manager is found
 * through that source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/sound/RandomSound.h"
#include "game/framework/Resources.h"
#include "game/sound/SoundManager.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The game's resources served by a content database.
class DatabaseResources final : public IResourceSource {
 public:
  // The source is one global pointer, so only one such object can serve at a time, and the
  // destructor clears it instead of restoring an earlier one. The database is held by reference
  // and must outlive this object.
  explicit DatabaseResources(eng::ContentDatabase& db) : _db(db) { Resources::SetSource(this); }
  ~DatabaseResources() override { Resources::SetSource(nullptr); }
  const eng::GameObject* FindTemplate(const std::string& name) override { return _db.FindTemplate(name); }
  eng::Object* LoadAsset(const std::string& path) override { return _db.LoadAsset(path); }

 private:
  eng::ContentDatabase& _db;
};

void Write(const fs::path& root, const std::string& path, const std::string& text) {
  // An ofstream does not create missing folders, so the parent path is made first.
  fs::create_directories((root / path).parent_path());
  std::ofstream(root / path) << text;
}

TEST(SoundContentTest, TheProjectsSoundsPlayHeadlessWithoutAnError) {
  test::TempDir prefs("brumlo-sound-content");
  eng::Prefs::Open(prefs.Path());
  {
    // The inner scope destroys the engine, the audio system and the manager's resources before the
    // preferences are closed below.
    eng::Engine engine;
    eng::AudioSystem audio(engine, eng::AudioOutputMode::Headless);
    eng::ContentDatabase db;
    DatabaseResources resources(db);
    eng::LogCapture log;
    SoundManager* manager = SoundManager::script();
    ASSERT_NE(manager->audioMixer, nullptr);
    for (const char* name : SoundManager::GAME_SNAPSHOTS) manager->SetSnapshot(name, 0);
    ASSERT_NE(LanguageManager::script()->GetFlagSprite(), nullptr);

    engine.RunSeconds(0.1f);  // past the hit sounds' cooldown, which counts from the start
    int played = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(db.root()) / "templates" / "Sounds")) {
      eng::GameObject* templ = db.LoadTemplate("templates/Sounds/" + entry.path().filename().string());
      ASSERT_NE(templ, nullptr) << entry.path();
      eng::GameObject* copy = eng::Instantiate(*templ);
      // Play returns the source it started, or null when it refuses, so the counter holds only the
      // successful plays.
      for (RandomSound* r : copy->GetComponentsInChildren<RandomSound>())
        if (r->Play()) ++played;
      for (eng::SoundSource* s : copy->GetComponentsInChildren<eng::SoundSource>()) {
        s->Play();
        EXPECT_TRUE(s->isPlaying()) << s->gameObject().name;
      }
    }
    // A lower bound, so that a folder with hardly any random sounds cannot pass unnoticed.
    EXPECT_GE(played, 5);
    engine.RunSeconds(1);
    EXPECT_GT(audio.LockMixer()->soundingVoices(), 0);  // the looped music
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
  }
  eng::Prefs::Close();
}

TEST(SoundContentTest, TheCheckRejectsTheSoundContentGaps) {
  test::TempDir dir("brumlo-sound-gaps");
  const fs::path root = dir.Path();
  fs::create_directories(root / "sounds");
  // The real mixer is copied so that its snapshot names are the ones checked: "EndGame" passes and
  // "Underground" fails.
  fs::copy_file(fs::path(eng::ContentDatabase::DefaultRoot()) / "sounds" / "GameMixer.json",
                root / "sounds" / "GameMixer.json");
  Write(root, "sounds/Blip.json", R"({"type": "SynthSound", "fields": {"duration": 0.1}})");
  Write(root, "templates/SoundManager.json",
        R"({"components": [{"type": "SoundManager", "fields": {"audioMixer": "sounds/GameMixer.json"}}]})");
  // Components 2 and 5 are correct and must not appear among the errors. "#a" points at the source
  // with id "a" in the same template, so only the null at index 1 of the first list is reported.
  // Component 3 leaves out its list altogether and is reported as having an empty one.
  Write(root, "templates/Gaps.json", R"({
    "components": [
      {"type": "RandomSound", "fields": {"_sounds": ["#a", null]}},
      {"type": "SetMixerSnapshot", "fields": {"snapshotId": "Underground"}},
      {"type": "SetMixerSnapshot", "fields": {"snapshotId": "EndGame"}},
      {"type": "RandomSoundWithVolumeBasedOnAngularVel"},
      {"type": "CollisionSoundWithCooldown", "fields": {"_sounds": [null]}},
      {"type": "SoundSource", "id": "a", "fields": {"synth": "sounds/Blip.json"}}]})");
  Write(root, "other/SmallMixer.json",
        R"({"type": "AudioMixerAsset", "fields": {"snapshots": [{"name": "EndGame"}]}})");
  // This manager's mixer has only "EndGame", so it gives one error for each of the other two
  // snapshots the game selects.
  Write(root, "templates/OtherSoundManager.json",
        R"({"components": [{"type": "SoundManager", "fields": {"audioMixer": "other/SmallMixer.json"}}]})");

  std::vector<std::string> lines;
  for (const auto& e : eng::ContentCheck::Run(root.string()).errors) lines.push_back(e.ToString());
  // The whole list is compared, so an extra error or a changed order fails as well.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "templates/Gaps.json: /components/0/fields/_sounds/1: expected a sound source; the entry is not "
          "set",
          "templates/Gaps.json: /components/1/fields/snapshotId: the mixer sounds/GameMixer.json has no "
          "snapshot \"Underground\"",
          "templates/Gaps.json: /components/3/fields/_sounds: expected at least one sound source; the list "
          "is "
          "empty",
          "templates/Gaps.json: /components/4/fields/_sounds/0: expected a sound source; the entry is not "
          "set",
          "templates/OtherSoundManager.json: /components/0/fields/audioMixer: the mixer "
          "other/SmallMixer.json "
          "has no snapshot \"BossIntro\", which the game selects",
          "templates/OtherSoundManager.json: /components/0/fields/audioMixer: the mixer "
          "other/SmallMixer.json "
          "has no snapshot \"LevelStart\", which the game selects",
      }));
  // The counterpart to the gaps: the same check finds nothing in the default content.
  EXPECT_TRUE(eng::ContentCheck::Run(eng::ContentDatabase::DefaultRoot()).errors.empty());
}

}  // namespace

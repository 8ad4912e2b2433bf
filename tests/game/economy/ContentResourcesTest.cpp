/*
 * Writes a small content folder to a temporary directory, opens it as a content database and
 * installs an adapter over it as the global resource source. Managers, weak references and UI
 * settings then load through that source as they would in the game. The folder has to be written
 * before the lookups, and the global source has to be cleared before the adapter is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/ContentResources.h"
#include "game/framework/managers/ManagerInstance.h"
#include "game/framework/WeakReference.h"
#include "game/ui/UI.h"
#include "game/ui/UISettings.h"
#include "tests/support/TempDir.h"

namespace {

class ContentMadeManager : public ManagerInstance<ContentMadeManager> {
  ENG_TYPE(ContentMadeManager, ManagerInstance<ContentMadeManager>)
  int power = 0;
  int inits = 0;
  // The name given here is the key in the template's "fields"; the init counter is not visited, so
  // loading can't change it.
  void Fields(eng::FieldVisitor& v) { v("power", power); }
  void InitManager() override {
    ++inits;
    ManagerInstance<ContentMadeManager>::InitManager();
  }
};

// A content folder in a temporary directory served through the resources.
struct ContentResourcesTest : ::testing::Test {
  // Members are destroyed in reverse order: the adapter before the database it refers to, then the
  // engine, and the directory last.
  test::TempDir dir;
  eng::Engine engine;
  std::unique_ptr<eng::ContentDatabase> content;
  std::unique_ptr<ContentResources> resources;

  void SetUp() override {
    // The file name matches the class name, which is how the manager finds its template. The 7
    // differs from the default 0, so reading it back proves the fields were applied.
    Write("templates/ContentMadeManager.json",
          R"({"components": [{"type": "ContentMadeManager", "fields": {"power": 7}}]})");
    Write("templates/Fighters/Hero.json", R"({"name": "Hero"})");
    Write("data/UISettings.json", R"({"type": "UISettings", "fields": {}})");
    content = std::make_unique<eng::ContentDatabase>(dir.Path().string());
    resources = std::make_unique<ContentResources>(*content);
    Resources::SetSource(resources.get());
  }
  void TearDown() override {
    // Both globals outlive the fixture, so they are reset here while the objects they point to
    // still exist.
    Resources::SetSource(nullptr);
    UI::SetSettings(nullptr);
  }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = dir.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // anything reads the file.
    std::ofstream(file) << text;
  }
};

TEST_F(ContentResourcesTest, ManagerIsMadeFromItsTemplateNamedAfterTheClass) {
  ContentMadeManager* manager = ContentMadeManager::script();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject().name, "ContentMadeManager");
  EXPECT_EQ(manager->power, 7) << "the template's authored field";
  EXPECT_EQ(manager->inits, 1);
  EXPECT_EQ(ContentMadeManager::script(), manager);
  EXPECT_EQ(eng::FindObjectsOfType<ContentMadeManager>().size(), 1u);
}

TEST_F(ContentResourcesTest, ResourceNamesFindTemplatesAndDataAssets) {
  // The resource prefix and the extension are dropped, so this path leads to
  // templates/Fighters/Hero.json. Two separate references show that the loaded object is shared
  // between them.
  WeakReference a("Assets/Resources/Fighters/Hero.prefab"), b("Assets/Resources/Fighters/Hero.prefab");
  auto* hero = dynamic_cast<eng::GameObject*>(a.Object());
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name, "Hero");
  EXPECT_EQ(b.Object(), hero) << "one loaded object per path";

  UISettings* settings = UI::settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(Resources::LoadAsset("data/UISettings.json"), settings) << "a content path names the same asset";
}

TEST_F(ContentResourcesTest, MissingOrUnsafeNamesAreNoneWithoutAnError) {
  eng::LogCapture log;
  WeakReference missing("Assets/Resources/Nothing.prefab");
  EXPECT_EQ(missing.Object(), nullptr);
  // An empty name, two that climb out of the content folder ("a/../../b" ends one level above it)
  // and one with no file all get the same null answer.
  for (const char* name : {"", "../outside", "a/../../b", "Nothing"}) {
    EXPECT_EQ(Resources::FindTemplate(name), nullptr) << name;
    EXPECT_EQ(Resources::LoadAsset(name), nullptr) << name;
  }
  EXPECT_EQ(Resources::LoadAsset("scenes/Any.json"), nullptr);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

}  // namespace

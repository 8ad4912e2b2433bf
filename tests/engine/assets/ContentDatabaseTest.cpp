/*
 * Loads a folder of fixture content through ContentDatabase and checks what comes out: shared data
 * assets, templates and their copies, scenes, and loads spread over frames. A database builds a
 * file once, so a second request for a path, or a reference from another file, gives the same
 * object. Scenes go through SceneManager, which needs the database installed first. The fixture
 * types record their hooks in globals, so a test clears the list or compares with a count taken
 * before.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/ContentFixtures.h"
#include "engine/assets/ContentPollSystem.h"

using eng::ContentDatabase;
using eng::Engine;
using eng::GameObject;
using namespace fixture;

namespace {
GameObject* Child(GameObject& go, const std::string& path) {
  eng::Transform* t = go.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

TEST(ContentDatabase, DataAssetsReadEveryFieldKindAndAreSharedByIdentity) {
  eng::LogCapture log;
  assetHooks.clear();
  {
    ContentDatabase db(FixtureRoot());
    // Loading gems builds coins as well, through the next field, so the load of coins below finds
    // it made.
    auto* gems = db.Load<FixtureItem>("data/gems.json");
    ASSERT_NE(gems, nullptr);
    auto* coins = db.Load<FixtureItem>("data/coins.json");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(gems->next, coins);  // the reference and the direct load are one object
    EXPECT_EQ(db.LoadAsset("data/coins.json"), coins);
    EXPECT_EQ(coins->name, "coins");
    EXPECT_EQ(coins->path, "data/coins.json");
    // The dependency is created before the asset that refers to it.
    EXPECT_EQ(assetHooks, (std::vector<std::string>{"create coins", "create gems"}));

    EXPECT_EQ(coins->amount, 12);
    EXPECT_FLOAT_EQ(coins->rate, 0.5f);
    EXPECT_TRUE(coins->stackable);
    EXPECT_EQ(coins->label, "Coins");
    EXPECT_EQ(coins->kind, FixtureKind::Large);
    EXPECT_EQ(coins->offset, (eng::Vec2{1, 2}));
    EXPECT_EQ(coins->spot, (eng::Vec3{1, 2, 3}));
    EXPECT_EQ(coins->tint, (eng::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(coins->area, (eng::Rect{0, 0, 4, 2}));
    EXPECT_EQ(coins->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(coins->easing.duration, 0.25f);
    EXPECT_EQ(coins->easing.steps, 4);
    ASSERT_EQ(coins->easings.size(), 2u);
    EXPECT_FLOAT_EQ(coins->easings[0].duration, 1);
    EXPECT_EQ(coins->easings[1].steps, 2);
    EXPECT_EQ(gems->tint, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(gems->label, "");  // left out: the default stays

    // Run-time state lives in the shared asset.
    coins->timesUsed = 5;
    EXPECT_EQ(db.Load<FixtureItem>("data/coins.json")->timesUsed, 5);
    eng::Ref<eng::Asset> handle(coins);
    EXPECT_TRUE(handle);
    // Drops the create entries, so that the check after the block sees just what happens when the
    // database is destroyed at the closing brace.
    assetHooks.clear();
  }
  // The reverse of creation: gems refers to coins, so it goes while coins still exists.
  EXPECT_EQ(assetHooks, (std::vector<std::string>{"destroy gems", "destroy coins"}));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST(ContentDatabase, TemplatesInstantiateWithInternalReferencesRemapped) {
  eng::LogCapture log;
  Engine engine;
  ContentDatabase db(FixtureRoot());
  GameObject* enemy = db.LoadTemplate("templates/Enemy.json");
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(db.FindTemplate("Enemy"), enemy);
  EXPECT_EQ(enemy->scene(), nullptr);  // a template is outside every scene
  GameObject* hand = Child(*enemy, "Body/Hand");
  ASSERT_NE(hand, nullptr);
  auto* link = enemy->GetComponent<FixtureLink>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->target.Get(), hand);
  EXPECT_EQ(link->spinner.Get(), hand->GetComponent<FixtureSpinner>());
  EXPECT_EQ(enemy->tag, "Enemy");
  EXPECT_EQ(enemy->layer(), 8);
  EXPECT_EQ(Child(*enemy, "Body")->transform().localScale(), (eng::Vec2{2, 2}));
  EXPECT_EQ(hand->transform().localPosition(), (eng::Vec3{1, 0, -1}));

  int createdBefore = FixtureSpinner::created;
  GameObject* copy = eng::Instantiate(*enemy, eng::Vec3{10, 0, 0}, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Enemy(Clone)");
  EXPECT_EQ(FixtureSpinner::created, createdBefore + 1);  // the copy's hooks ran, the template's never
  GameObject* copyHand = Child(*copy, "Body/Hand");
  auto* copyLink = copy->GetComponent<FixtureLink>();
  // The copy's references lead into the copy. Taken over as they stood, they would point at the
  // template's hand, and a change made through them would show up in later copies.
  EXPECT_EQ(copyLink->target.Get(), copyHand);
  EXPECT_EQ(copyLink->spinner.Get(), copyHand->GetComponent<FixtureSpinner>());
  ASSERT_EQ(copyLink->others.size(), 2u);
  EXPECT_EQ(copyLink->others[0].Get(), copy);
  EXPECT_EQ(copyLink->item, db.Load<FixtureItem>("data/coins.json"));  // assets stay shared
  EXPECT_FLOAT_EQ(copyHand->GetComponent<FixtureSpinner>()->speed, 3);
  EXPECT_EQ(copy->transform().position2(), (eng::Vec2{10, 0}));

  // Under a parent: local values kept, or world values kept.
  GameObject* holder = engine.CreateObject("holder");
  // Body sits at (0, 1) under the template's root. Keeping local values puts it at (100, 1) below
  // the holder; keeping world values leaves it at (0, 1).
  holder->transform().SetPosition(eng::Vec2{100, 0});
  GameObject* local = eng::Instantiate(*enemy, &holder->transform(), false);
  EXPECT_EQ(Child(*local, "Body")->transform().position2(), (eng::Vec2{100, 1}));
  GameObject* world = eng::Instantiate(*enemy, &holder->transform(), true);
  EXPECT_EQ(Child(*world, "Body")->transform().position2(), (eng::Vec2{0, 1}));

  // Nested instances with overrides, and a template referred to as a prefab.
  GameObject* spawner = db.FindTemplate("Spawner");
  // Spawner was not loaded by path in this test; the lookup by name is enough to get it. A folder
  // is part of the name, as in Props/Crate.
  ASSERT_NE(spawner, nullptr);
  GameObject* crate = db.FindTemplate("Props/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->name, "Crate");
  auto* spawnLink = spawner->GetComponent<FixtureLink>();
  EXPECT_EQ(spawnLink->prefab.Get(), crate);
  GameObject* lid = Child(*spawner, "Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(spawnLink->spinner.Get(), lid->GetComponent<FixtureSpinner>());
  EXPECT_FLOAT_EQ(lid->GetComponent<FixtureSpinner>()->speed, 7);
  EXPECT_EQ(lid->GetComponent<FixtureSpinner>()->tint, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(crate->GetComponent<FixtureSpinner>()->speed, 1);  // the template itself is unchanged

  EXPECT_EQ(db.FindTemplate("NoSuchManager"), nullptr);  // absence is an answer, not an error
  EXPECT_EQ(db.FindTemplate("../fixtures/templates/Enemy"), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST(ContentDatabase, ScenesLoadWholeThroughTheSceneManager) {
  eng::LogCapture log;
  Engine engine;
  ContentDatabase db(FixtureRoot());
  // SceneManager finds scenes by name through the installed database, so this has to come before
  // the load of Level.
  ContentDatabase::Install(&db);
  EXPECT_EQ(&ContentDatabase::Current(), &db);
  int createdBefore = FixtureSpinner::created;
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Level"));
  eng::Scene* scene = eng::SceneManager::activeScene();
  ASSERT_EQ(scene->name(), "Level");
  auto roots = scene->rootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  GameObject* ground = roots[0];
  GameObject* boss = roots[1];
  GameObject* camera = roots[2];
  EXPECT_EQ(ground->name, "Ground");
  EXPECT_EQ(boss->name, "Boss");
  EXPECT_EQ(boss->tag, "Enemy");  // from the template
  EXPECT_EQ(boss->transform().position2(), (eng::Vec2{5, 0}));
  GameObject* bossHand = Child(*boss, "Body/Hand");
  ASSERT_NE(bossHand, nullptr);
  EXPECT_FLOAT_EQ(bossHand->GetComponent<FixtureSpinner>()->speed, 9);  // the override
  EXPECT_EQ(boss->GetComponent<FixtureLink>()->target.Get(), bossHand);
  // The Enemy template has a spinner of its own, yet the count grows by just two: objects outside
  // a scene do not run their creation hook.
  EXPECT_EQ(FixtureSpinner::created, createdBefore + 2);  // ground's and the boss hand's, in the scene

  EXPECT_FALSE(camera->activeSelf());
  auto* cameraLink = camera->GetComponent<FixtureLink>();
  // References cross from one root object to another, and those of an inactive object are resolved
  // too.
  EXPECT_EQ(cameraLink->target.Get(), boss);
  EXPECT_EQ(cameraLink->spinner.Get(), ground->GetComponent<FixtureSpinner>());
  EXPECT_EQ(cameraLink->prefab.Get(), db.FindTemplate("Enemy"));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  // Uninstalled before db goes out of scope, as the installed database is held by pointer. The
  // scene's name is then unknown again.
  ContentDatabase::Install(nullptr);
  EXPECT_FALSE(eng::SceneManager::HasScene("Level"));
}

TEST(ContentDatabase, BrokenSceneIsRefusedAndTheOldSceneStays) {
  eng::LogCapture log;
  TempContent content;
  content.CopyFixtures();
  // The first object is good and the second is not, so a loader that kept what it could would
  // leave a scene with just Fine in it.
  content.Write("scenes/Broken.json",
                R"([{"name": "Fine"}, {"name": "Bad", "components": [{"type": "FixtureSpinner",
                    "fields": {"speed": "fast"}}]}])");
  Engine engine;
  ContentDatabase db(content.root);
  ContentDatabase::Install(&db);
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Level"));
  // LoadScene only asks for the change and the frame below carries it out, whereas LoadSceneNow
  // acts at once.
  eng::SceneManager::LoadScene("Broken");
  engine.Frame();
  EXPECT_EQ(eng::SceneManager::activeScene()->name(), "Level");
  EXPECT_EQ(eng::SceneManager::activeScene()->rootGameObjects().size(), 3u);
  EXPECT_TRUE(
      log.Contains("scenes/Broken.json: /1/components/0/fields/speed: expected a number, found \"fast\""));
  EXPECT_TRUE(log.ContainsPart("Scene \"Broken\" could not be built whole"));
}

TEST(ContentDatabase, BackgroundLoadsCompleteOnePerFrame) {
  eng::LogCapture log;
  Engine engine;
  ContentDatabase db(FixtureRoot());
  // Requests are completed from the engine's frame, by this system polling the database; without
  // it they would stay pending.
  eng::ContentPollSystem poll(engine, db);
  auto enemy = db.LoadAsync("templates/Enemy.json");
  auto coins = db.LoadAsync("data/coins.json");
  auto missing = db.LoadAsync("data/missing.json");
  EXPECT_FALSE(enemy->isDone);
  engine.Frame();
  EXPECT_TRUE(enemy->isDone);
  // Enemy refers to coins.json, so that asset may exist by now, yet its request still waits for a
  // frame of its own. Requests finish in the order they were made.
  EXPECT_FALSE(coins->isDone);
  EXPECT_EQ(enemy->Get<GameObject>(), db.FindTemplate("Enemy"));
  engine.Frame();
  EXPECT_TRUE(coins->isDone);
  EXPECT_EQ(coins->Get<FixtureItem>(), db.Load<FixtureItem>("data/coins.json"));
  EXPECT_FALSE(missing->isDone);
  engine.Frame();
  // A failed load counts as done, with an empty result, so code that waits on isDone must still
  // check the result.
  EXPECT_TRUE(missing->isDone);
  EXPECT_FALSE(missing->result);
  EXPECT_EQ(db.pendingRequests(), 0u);
  EXPECT_TRUE(log.ContainsPart("data/missing.json: no such file under the content root"));
}

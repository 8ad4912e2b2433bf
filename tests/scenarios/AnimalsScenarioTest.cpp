// The ordinary animals, each on its own in the test arena (the arena's enemies removed, a floor put
// under the ring for their ground rays), headless on the virtual clock: with the player standing in
// reach, each one makes its own move within a few seconds, then the player's pushes wear it down
// and shove it out of the ring, where it dies. The worlds' segments bring their casts. Pictures of
// each animal mid-move and of a segment of each world are saved under the build folder's
// screenshots/animals/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/LineRenderer.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/enemies/AICrocodile.h"
#include "game/fighters/enemies/AIElephant.h"
#include "game/fighters/enemies/AIFly.h"
#include "game/fighters/enemies/AttackAndDefence.h"
#include "game/fighters/enemies/MoveToMarker.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/fighters/enemies/AIGirafe.h"
#include "game/fighters/body/EquipmentBeltUI.h"
#include "game/fighters/eating/EatEffectHide.h"
#include "game/ui/UIVectorImage.h"
#include "game/framework/VectorSprite.h"
#include "game/progression/xp/Belt.h"
#include "game/fighters/effects/FlySound.h"
#include "game/fighters/effects/SetCreatureSortingOrder.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/sound/RandomSound.h"
#include "game/world/segments/LevelCollection.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/LevelSegmentData.h"
#include "game/world/segments/World.h"
#include "scenarios/ArenaSegmentStandIn.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

// What the test watches of one animal, frame by frame, from where it started.
struct Watch {
  AITemplate* ai = nullptr;
  eng::Vec2 start, pos, vel;
  float maxSpeedX = 0;    // largest |vx| seen
  float maxUp = 0;        // largest rise above the start line
  float towardPlayer = 0; // largest vx seen in the player's direction
  bool sawLeft = false, sawRight = false;  // fast runs both ways
  bool pushing = false;                    // a girafe's steady push was on

  // Watching an animal from where its body stands now.
  static Watch Of(AITemplate& animal) {
    Watch w;
    w.ai = &animal;
    w.start = animal.thisRigidbody->position();
    return w;
  }
};

struct AnimalCase {
  const char* name;                    // template under templates/Fighters/Animals/, or under templates/
  eng::Vec2 spawn, player;             // where the animal and the player stand
  float seconds;                       // the move shows within this time
  std::function<bool(const Watch&)> moved;  // the animal's own move, as seen
  const char* move;
};

const std::vector<AnimalCase>& Cases() {
  static const std::vector<AnimalCase> cases = {
      {"Bull", {-1.5f, 1}, {1.5f, 1}, 2.5f, [](const Watch& w) { return w.towardPlayer > 4; }, "charges along the ground"},
      {"Butterfly", {-4, 1}, {3, 1}, 2.5f,
       [](const Watch& w) { return w.pos.x > w.start.x + 0.5f && w.towardPlayer > 0.5f; },
       "drifts after a far target while it hovers"},
      {"Crocodile", {-1, 1}, {2, 1}, 4.0f,
       [](const Watch& w) {
         auto* c = dynamic_cast<AICrocodile*>(w.ai);
         return c && c->Bursts() >= 2 && w.sawLeft && w.sawRight;
       },
       "lunges towards the target, then back the other way"},
      {"Deer", {-1.5f, 0}, {1.5f, 0}, 2.5f,
       [](const Watch& w) { return w.maxUp > 0.8f && w.towardPlayer > 2; }, "leaps at the target"},
      {"Elephant", {-1, 1}, {2, 1}, 4.0f,
       [](const Watch& w) {
         auto* e = dynamic_cast<AIElephant*>(w.ai);
         return e && e->Bursts() >= 2 && w.pos.x > w.start.x + 0.5f;
       },
       "steps the same way, charge after charge"},
      {"Fly", {-1.5f, 1}, {1.5f, 0}, 3.0f,
       [](const Watch& w) {
         auto* f = dynamic_cast<AIFly*>(w.ai);
         auto* sound = f && f->flySound ? f->flySound->wingFlap.Get() : nullptr;
         return sound && sound->_plays >= 2 && w.maxUp > 0.3f && w.towardPlayer > 3;
       },
       "takes off with buzzing wing beats and dives"},
      {"Girafe", {-1.5f, 1}, {1.5f, 1}, 2.5f,
       [](const Watch& w) {
         return w.pushing && w.towardPlayer > 1;
       },
       "shoves steadily towards the target"},
      {"Horse", {-1.5f, 0}, {1.5f, 0}, 2.5f,
       [](const Watch& w) { return w.maxUp > 0.8f && w.towardPlayer > 2; }, "gallops in leaps"},
      // Set down 2.5 to the right of its spot, it hops back towards it.
      {"Kangoroo", {-1, 0}, {2, 0}, 2.5f,
       [](const Watch& w) { return w.maxUp > 0.8f && w.pos.x < w.start.x + 1.5f; }, "hops back to its spot"},
      {"TrainingDummy", {0, 1.5f}, {0, -1.5f}, 3.0f,
       [](const Watch& w) { return (w.pos - w.start).length() < 0.05f && w.maxSpeedX < 0.01f && w.ai->isWithinReach; },
       "only stands and senses"},
      {"Props/TrainingTarget", {0, 1.5f}, {0, -1.5f}, 3.0f,
       [](const Watch& w) { return (w.pos - w.start).length() < 0.05f && w.maxSpeedX < 0.01f && w.ai->isWithinReach; },
       "the training range's target only stands and senses"},
  };
  return cases;
}

struct AnimalsScenario : test::ContentSceneFixture {
  AnimalsScenario() : ContentSceneFixture("brumlo-animals") {}

  Player* ThePlayer() { return PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr; }

  // The emptied arena with a floor under the ring, the player at `player` and the animal at `spawn`.
  AITemplate* Spawn(const AnimalCase& c) {
    test::LoadEmptyArena(engine);
    eng::GameObject* floor = engine.CreateObject("Floor");
    floor->SetLayer(8);
    auto* ground = floor->AddComponent<eng::CircleCollider2D>();
    ground->SetRadius(6.8f);
    ground->SetIsTrigger(true);
    const std::string name = c.name;
    const std::string folder = name.find('/') == std::string::npos ? "templates/Fighters/Animals/" : "templates/";
    eng::GameObject* templ = content.LoadTemplate(folder + name + ".json");
    EXPECT_NE(templ, nullptr) << c.name;
    if (!templ) return nullptr;
    eng::GameObject* animal = eng::Instantiate(*templ, eng::Vec3(c.spawn, 0), 0);
    if (Player* player = ThePlayer()) player->GetComponent<eng::Rigidbody2D>()->SetPosition(c.player);
    engine.Frame();
    return animal->GetComponent<AITemplate>();
  }
  // Runs `seconds`, keeping the player where it stands; `w` follows the animal.
  void Run(Watch& w, eng::Vec2 player, float seconds) {
    eng::Ref<AITemplate> alive(w.ai);
    for (float t = 0; t < seconds && alive && !alive->HasDied(); t += 1.0f / 60) {
      if (Player* p = ThePlayer(); p && !p->HasDied()) {
        auto* body = p->GetComponent<eng::Rigidbody2D>();
        body->SetPosition(player);
        body->SetVelocity({0, 0});
      }
      engine.Frame();
      if (!alive) break;
      auto* body = alive->thisRigidbody.Get();
      w.pos = body->position();
      w.vel = body->velocity();
      w.maxSpeedX = std::max(w.maxSpeedX, std::fabs(w.vel.x));
      w.maxUp = std::max(w.maxUp, w.pos.y - w.start.y);
      const float d = player.x < w.pos.x ? -1.0f : 1.0f;
      w.towardPlayer = std::max(w.towardPlayer, w.vel.x * d);
      if (w.vel.x < -3) w.sawLeft = true;
      if (w.vel.x > 3) w.sawRight = true;
      if (auto* g = dynamic_cast<AIGirafe*>(alive.Get()); g && g->IsPushing()) w.pushing = true;
    }
  }
};

TEST_F(AnimalsScenario, EachAnimalMakesItsOwnMoveThenIsPushedOffTheRing) {
  for (const AnimalCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    AITemplate* ai = Spawn(c);
    ASSERT_NE(ai, nullptr);
    Watch w = Watch::Of(*ai);
    if (std::string(c.name) == "Kangoroo") {
      w.start = ai->startPosition;
      ai->thisRigidbody->SetPosition(ai->startPosition + eng::Vec2{2.5f, 0});
    }
    w.pos = w.start;
    Run(w, c.player, c.seconds);
    eng::Ref<AITemplate> animal(ai);
    ASSERT_TRUE(animal) << "still there after its move";
    EXPECT_FALSE(animal->HasDied()) << "its own move keeps it in the ring";
    EXPECT_TRUE(c.moved(w)) << c.move << ": moved to (" << w.pos.x << ", " << w.pos.y << ") from (" << w.start.x
                            << ", " << w.start.y << "), |vx| up to " << w.maxSpeedX << ", rose " << w.maxUp
                            << ", towards the player " << w.towardPlayer;

    // The player's pushes, outwards from the centre: at full life they only wear it down; below
    // half its life they knock it back, out of the ring.
    PushForce* push = animal->pushForce.Get();
    ASSERT_NE(push, nullptr);
    int pushes = 0;
    for (; pushes < 40 && animal && !animal->HasDied(); ++pushes) {
      eng::Vec2 out = animal->thisRigidbody->position();
      out = out.sqrLength() > 0.01f ? out.normalized() : eng::Vec2{1, 0};
      const float angle = std::atan2(out.y, out.x) * 180.0f / 3.14159265f;
      push->GetPushForceFromAnother(angle, 900, 1, &ThePlayer()->gameObject(), 1, false);
      engine.RunSeconds(0.25f);
    }
    ASSERT_TRUE(animal);
    EXPECT_TRUE(animal->HasDied()) << "after " << pushes << " pushes";
    EXPECT_GE(animal->transform().position2().length(), 6.9f) << "it died off the ring";
  }
  for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

// The worlds' level collections bring the animals in: every animal of the table (but the dummy)
// stands in some level segment of some world, and the two worlds' casts differ.
TEST_F(AnimalsScenario, TheWorldsSegmentsBringTheirOwnCasts) {
  std::vector<std::set<std::string>> casts;
  for (const char* path : {"data/world/Lagoon.json", "data/world/Reef.json"}) {
    SCOPED_TRACE(path);
    World* world = content.Load<World>(path);
    ASSERT_NE(world, nullptr);
    std::set<std::string> cast;
    for (LevelSegmentData* data : world->GetLevels()->GetLevels()) {
      ASSERT_NE(data, nullptr);
      test::LoadEmptyArena(engine);
      LevelSegment* segment = test::PlaceWorldSegment(engine, content, world, data);
      ASSERT_NE(segment, nullptr);
      engine.Frame();
      EXPECT_FALSE(segment->GetLivingEnemies().empty()) << data->name;
      for (const auto& e : segment->GetLivingEnemies())
        if (e) cast.insert(e->GetType().name);
    }
    casts.push_back(cast);
  }
  std::set<std::string> all;
  for (const auto& cast : casts) all.insert(cast.begin(), cast.end());
  for (const char* ai : {"AIBull", "AIButterfly", "AICrocodile", "AIDeer", "AIElephant", "AIFly", "AIGirafe",
                         "AIHorse", "AIKangoroo"})
    EXPECT_EQ(all.count(ai), 1u) << ai << " appears in no world";
  ASSERT_EQ(casts.size(), 2u);
  EXPECT_NE(casts[0], casts[1]);
  EXPECT_EQ(casts[0].count("AIElephant"), 0u) << "elephants live on the reef";
  EXPECT_EQ(casts[0].count("AIDeer"), 0u) << "the lagoon keeps its boars and bears";
}

// The widget over an enemy: its level, and a strength bar that follows its life; it goes when the
// enemy runs out of life. Every enemy template carries one.
TEST_F(AnimalsScenario, TheWidgetOverAnAnimalShowsItsLevelAndStrength) {
  AITemplate* deer = Spawn(Cases()[3]);
  ASSERT_NE(deer, nullptr);
  AttackAndDefence* widget = nullptr;
  for (AttackAndDefence* w : eng::FindObjectsOfType<AttackAndDefence>())
    if (w->GetPushForce() == deer->pushForce.Get()) widget = w;
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->_textAttack.Get(), nullptr);
  ASSERT_NE(widget->_barStrength.Get(), nullptr);
  EXPECT_EQ(widget->_textAttack->text(), "LVL " + std::to_string(deer->level));
  EXPECT_FLOAT_EQ(widget->_barStrength->fillAmount(), 1.0f);
  PushForce* push = deer->pushForce.Get();
  push->GetPushForceFromAnother(0, 900, 1, &ThePlayer()->gameObject(), 1, false);
  engine.Frame();
  const float ratio = push->GetLifeRatioRaw();
  ASSERT_LT(ratio, 1.0f);
  EXPECT_FLOAT_EQ(widget->_barStrength->fillAmount(), ratio);
  for (int i = 0; i < 40 && push->GetLife() > 0; ++i) push->GetPushForceFromAnother(0, 900, 1, &ThePlayer()->gameObject(), 1, false);
  engine.Frame();
  EXPECT_FALSE(widget->gameObject().activeSelf()) << "no widget over a beaten animal";

  for (const char* path : {"templates/Fighters/Boar.json", "templates/Fighters/Bear.json", "templates/Fighters/Warthog.json",
                           "templates/Fighters/Animals/Bull.json", "templates/Fighters/Animals/Butterfly.json",
                           "templates/Fighters/Animals/Crocodile.json", "templates/Fighters/Animals/Deer.json",
                           "templates/Fighters/Animals/Elephant.json", "templates/Fighters/Animals/Fly.json",
                           "templates/Fighters/Animals/Girafe.json", "templates/Fighters/Animals/Horse.json",
                           "templates/Fighters/Animals/Kangoroo.json", "templates/Fighters/Bosses/Boss1.json"}) {
    eng::GameObject* templ = content.LoadTemplate(path);
    ASSERT_NE(templ, nullptr) << path;
    EXPECT_NE(templ->GetComponentInChildren<AttackAndDefence>(true), nullptr) << path;
    EXPECT_NE(templ->GetComponent<SetCreatureSortingOrder>(), nullptr) << path;
  }
}

// The pieces the fighters carry: each fighter draws as one unit, later ones over earlier ones; the
// butterfly's antennae vanish once eaten and grow back when it comes back; the player's aim arrow
// goes with the player's death and returns with its resurrection, marked where it comes back; a
// tipped-over fighter rights itself.
TEST_F(AnimalsScenario, FighterPiecesSortHideWhenEatenAndGoWithDeath) {
  AITemplate* bull = Spawn(Cases()[0]);
  ASSERT_NE(bull, nullptr);
  eng::GameObject* templ = content.LoadTemplate("templates/Fighters/Animals/Butterfly.json");
  ASSERT_NE(templ, nullptr);
  eng::GameObject* butterfly = eng::Instantiate(*templ, eng::Vec3(eng::Vec2{-3, 2}, 0), 0);
  engine.Frame();
  auto* first = bull->GetComponent<eng::SortingGroup>();
  auto* second = butterfly->GetComponent<eng::SortingGroup>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->sortingOrder, first->sortingOrder + 1) << "one order per fighter, in creation order";

  eng::Transform* antenna = butterfly->transform().Find("AntennaL");
  ASSERT_NE(antenna, nullptr);
  auto* hide = antenna->gameObject().GetComponent<EatEffectHide>();
  ASSERT_NE(hide, nullptr);
  for (int bite = 0; bite < 5; ++bite) hide->Eat();
  EXPECT_TRUE(antenna->gameObject().activeSelf()) << "five bites of six leave it";
  hide->Eat();
  EXPECT_FALSE(antenna->gameObject().activeSelf()) << "eaten up";
  hide->Revert();
  EXPECT_TRUE(antenna->gameObject().activeSelf()) << "whole again";

  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->movement.Get(), nullptr);
  eng::GameObject* marker = player->movement->_marker.Get();
  ASSERT_NE(marker, nullptr);
  auto* arrow = marker->GetComponent<eng::SpriteRenderer>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->enabled());
  player->Died(player->transform().position2());
  engine.Frame();
  EXPECT_FALSE(arrow->enabled()) << "no aim arrow on a dead fighter";
  player->Resurect({0, -2}, 0);
  engine.RunSeconds(0.2f);
  EXPECT_TRUE(arrow->enabled()) << "the arrow is back with the fighter";

  // Where the fighter comes back a marker in its skin's colour pops up, and goes again.
  MoveToMarker* mark = player->GetMoveToMarker();
  ASSERT_NE(mark, nullptr);
  EXPECT_LT(eng::Vec2::Distance(mark->transform().position2(), {0, -2}), 0.01f);
  EXPECT_GT(mark->transform().localScale().x, 0.5f) << "shown";
  ASSERT_FALSE(mark->_renderers.empty());
  ASSERT_NE(player->skin, nullptr);
  for (auto& r : mark->_renderers) {
    ASSERT_TRUE(r);
    EXPECT_EQ(r->color, player->skin->color);
  }
  engine.RunSeconds(1.0f);
  EXPECT_LT(mark->transform().localScale().x, 0.01f) << "gone again";

  // Tipped over, the fighter rights itself.
  auto* body = player->GetComponent<eng::Rigidbody2D>();
  body->SetRotation(90);
  body->SetAngularVelocity(0);
  engine.RunSeconds(1.5f);
  EXPECT_LT(std::fabs(body->rotation()), 15.0f) << "back on its feet";
}

// The player's fighter wears the belt it has earned: the worn picture of the belt's current step.
TEST_F(AnimalsScenario, ThePlayerWearsItsBelt) {
  Belt* belt = content.Load<Belt>("data/progression/Belt.json");
  ASSERT_NE(belt, nullptr);
  for (int step : {0, 3, 7}) {
    SCOPED_TRACE(step);
    belt->SetAmount(static_cast<float>(step));
    test::LoadEmptyArena(engine);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    eng::Transform* worn = player->transform().Find("Body/Belt");
    ASSERT_NE(worn, nullptr);
    auto* sprite = worn->gameObject().GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(belt->Amount(), static_cast<float>(step));
    ASSERT_NE(belt->GetCurrentBelt(), nullptr);
    auto* picture = content.Load<VectorSprite>(belt->GetCurrentBelt()->imageInGame);
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(sprite->shapes.empty()) << "the belt is drawn";
    EXPECT_EQ(sprite->shapes, picture->shapes);
    EXPECT_EQ(sprite->shapes.front().fillColor, belt->GetCurrentBelt()->color) << "in the belt's colour";
  }
}

// The character screen's figure wears the same belt, as its menu picture, at its waist.
TEST_F(AnimalsScenario, TheCharacterScreensFigureWearsTheBelt) {
  Belt* belt = content.Load<Belt>("data/progression/Belt.json");
  ASSERT_NE(belt, nullptr);
  belt->SetAmount(2);
  test::LoadEmptyArena(engine);
  eng::GameObject* templ = content.LoadTemplate("templates/ui/screens/OverlayCharacter.json");
  ASSERT_NE(templ, nullptr);
  eng::Instantiate(*templ);
  engine.Frame();
  auto items = eng::FindObjectsOfType<EquipmentBeltUI>();
  ASSERT_EQ(items.size(), 1u);
  eng::Transform* waist = items.front()->transform().parent();
  ASSERT_NE(waist, nullptr);
  EXPECT_EQ(waist->gameObject().name, "Waist");
  ASSERT_NE(waist->parent(), nullptr);
  EXPECT_EQ(waist->parent()->gameObject().name.rfind("Figure", 0), 0u) << "worn by the figure";
  auto* shapes = items.front()->GetComponent<UIVectorImage>();
  ASSERT_NE(shapes, nullptr);
  ASSERT_NE(belt->GetCurrentBelt(), nullptr);
  EXPECT_EQ(shapes->picture, content.Load<VectorSprite>(belt->GetCurrentBelt()->image));
  EXPECT_TRUE(shapes->enabled());
}

TEST_F(AnimalsScenario, AScreenshotOfEachAnimalInPlayAndOfEachWorldsCast) {
  eng::UiSystem ui{engine};
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  eng::UiOverlay overlay(ui, render);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "animals";
  std::filesystem::create_directories(folder);
  for (const AnimalCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    AITemplate* ai = Spawn(c);
    ASSERT_NE(ai, nullptr);
    Watch w = Watch::Of(*ai);
    Run(w, c.player, 0.8f);
    const std::filesystem::path png = folder / (std::filesystem::path(c.name).filename().string() + ".png");
    ASSERT_TRUE(render.device()->SavePng(png.string()));
    std::printf("animal screenshot: %s\n", png.c_str());
  }
  {
    // The player coming back with its marker.
    test::LoadEmptyArena(engine);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    player->Resurect({1.5f, -2.5f}, 0.4f);
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(render.device()->SavePng((folder / "ResurrectMarker.png").string()));
  }
  for (const auto& [worldPath, segmentName] :
       std::vector<std::pair<const char*, const char*>>{{"data/world/Reef.json", "Segment_RingMeadow"},
                                                        {"data/world/Reef.json", "Segment_RingSavanna"}}) {
    World* world = content.Load<World>(worldPath);
    ASSERT_NE(world, nullptr);
    LevelSegmentData* data = nullptr;
    for (LevelSegmentData* d : world->GetLevels()->GetLevels())
      if (d && d->name == segmentName) data = d;
    ASSERT_NE(data, nullptr) << segmentName;
    test::LoadEmptyArena(engine);
    ASSERT_NE(test::PlaceWorldSegment(engine, content, world, data), nullptr);
    engine.RunSeconds(0.4f);
    const std::filesystem::path png = folder / (std::string(segmentName) + ".png");
    ASSERT_TRUE(render.device()->SavePng(png.string()));
    std::printf("segment screenshot: %s\n", png.c_str());
  }
}

}  // namespace

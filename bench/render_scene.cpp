// Frame cost of the same busy fight as bench_render, built from scene components and drawn by the
// render system through engine frames: 200 vector-shape sprites (in 40 sorting groups of five),
// 20 line renderers, one 200-vertex mesh rewritten every frame, a particle system of about 500
// live particles and 30 text renderers, at 1280 x 720 on the software device. Also reports the
// cost of the system's own work (collect, sort, submit) on the null device.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

using namespace eng;

// Rewrites the water surface in place every frame, as a water component would.
class Wave : public Component {
  ENG_TYPE(Wave, Component)
  MeshRenderer* mesh = nullptr;
  // Needs `mesh` set and filled with at least 199 vertices before the first update, as neither is
  // checked here; Build does both before a frame runs.
  void OnUpdate() override {
    MeshData& m = mesh->mesh();
    float t = Time::time();
    for (int i = 0; i < 100; ++i) {
      // Spreads 100 columns evenly from -9 to 9: column 0 gives -9 and column 99 gives -9 + 18 =
      // 9. The divisor is 99 because 100 columns leave 99 gaps.
      float x = -9 + 18.0f * static_cast<float>(i) / 99;
      // Even indices are the surface row; the odd ones, the bottom row at y = -5, keep the values
      // from Build. x must follow the same formula as there, or the strip shears.
      m.vertices[static_cast<size_t>(2 * i)] = {x, -3.0f + 0.2f * std::sin(x * 1.7f + t * 2)};
    }
  }
};

// Fills the scene from a generator with a fixed seed, so both benchmarks below draw the same
// layout and their times can be compared.
void Build(Engine& engine) {
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = {0.1f, 0.12f, 0.15f, 1};
  std::mt19937 place(7);
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f), angle(0, 360);
  VectorShape disc;
  disc.radius = 0.3f;
  disc.outlineWidth = 0.05f;
  for (int g = 0; g < 40; ++g) {
    GameObject* fighter = engine.CreateObject("Fighter");
    // Group orders run from 0 to 39 and so overlap the orders 10, 20 and 30 of the legs, water and
    // sparks below; the labels at 40 lie past the last group.
    fighter->AddComponent<SortingGroup>()->sortingOrder = g;
    for (int i = 0; i < 5; ++i) {
      GameObject* part = engine.CreateObject("Part");
      part->transform().SetParent(&fighter->transform(), false);
      // Braced arguments are evaluated left to right, so x is drawn before y, then the angle.
      // Another order of draws would give another layout for the same seed.
      part->transform().SetPosition(Vec2{x(place), y(place)});
      part->transform().SetRotation(angle(place));
      auto* sprite = part->AddComponent<SpriteRenderer>();
      sprite->SetShape(disc);
      // Red cycles through 0.5, 0.75 and 1, so the five parts get 0.5, 0.75, 1, 0.5 and 0.75.
      sprite->color = {0.5f + 0.25f * static_cast<float>(i % 3), 0.6f, 0.9f, 1};
      sprite->sortingOrder = i;
    }
  }
  for (int i = 0; i < 20; ++i) {
    auto* line = engine.CreateObject("Leg")->AddComponent<LineRenderer>();
    // Bases run from x = -8 to -8 + 0.8 * 19 = 7.2, each starting a bent line of four points.
    Vec2 base{-8 + 0.8f * static_cast<float>(i), 0};
    line->SetPositions(std::vector<Vec2>{base, base + Vec2{0.3f, -0.6f}, base + Vec2{0.1f, -1.2f},
                                         base + Vec2{0.4f, -1.3f}});
    line->SetWidth(0.12f, 0.05f);
    line->SetColors({0.2f, 0.2f, 0.2f, 1}, {0.8f, 0.5f, 0.3f, 1});
    line->sortingOrder = 10;
  }
  GameObject* water = engine.CreateObject("Water");
  auto* mesh = water->AddComponent<MeshRenderer>();
  MeshData& m = mesh->mesh();
  for (int i = 0; i < 100; ++i) {
    float px = -9 + 18.0f * static_cast<float>(i) / 99;
    m.vertices.push_back({px, -3});
    m.vertices.push_back({px, -5});
    m.colors.push_back({0.2f, 0.5f, 0.9f, 0.7f});
    m.colors.push_back({0.05f, 0.1f, 0.4f, 0.9f});
    if (i > 0) {
      // Joins the previous column to this one with two triangles. For i = 1, a is 0 and the
      // triangles are (0, 2, 1) and (1, 2, 3); column 0 has no predecessor, so 100 columns give
      // 198 triangles.
      int a = 2 * (i - 1);
      m.triangles.insert(m.triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
  }
  mesh->sortingOrder = 20;
  water->AddComponent<Wave>()->mesh = mesh;
  auto* ps = engine.CreateObject("Sparks")->AddComponent<ParticleSystem>();
  ParticleSettings& s = ps->settings();
  // 250 particles per second, each living exactly 2 s, settle at 500 alive, which is also the cap
  // set below. Changing one of the three values alone moves that balance.
  s.emissionRate = 250;
  s.startLifetime = {2, 2};
  s.startSpeed = {1, 3};
  s.startSize = {0.1f, 0.25f};
  s.startColorMin = {1, 0.8f, 0.2f, 1};
  s.startColorMax = {1, 0.2f, 0.1f, 1};
  s.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  s.gravity = {0, -2};
  s.maxParticles = 500;
  ps->blend = BlendMode::Additive;
  ps->sortingOrder = 30;
  ps->Play();
  for (int i = 0; i < 30; ++i) {
    GameObject* label = engine.CreateObject("Label");
    label->transform().SetPosition(Vec2{-8 + 0.55f * static_cast<float>(i), 3.5f});
    auto* text = label->AddComponent<TextRenderer>();
    text->text = i % 3 == 0 ? "连击 x12" : i % 3 == 1 ? "+250" : "Perfect!";
    text->style.size = 0.35f;
    text->style.pixelSize = 24;
    text->style.horizontal = HorizontalAlign::Center;
    text->sortingOrder = 40;
  }
}

void Run(benchmark::State& state, std::unique_ptr<RenderDevice> device) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  // Declared after the engine and so destroyed before it, while the engine it was given still
  // exists.
  RenderSystem render(engine, std::move(device));
  Build(engine);
  engine.RunFrames(120);  // particles reach their steady state; caches are filled
  for (auto _ : state) engine.Frame();
  // Read after the loop, so the counts describe the last measured frame and building the text is
  // not timed.
  state.SetLabel(std::to_string(render.lastFrame().renderers) + " renderers, " +
                 std::to_string(render.lastFrame().items) + " items");
}

void BM_ComponentSceneSoftware1280x720(benchmark::State& state) {
  Run(state, SoftwareDevice::Create(1280, 720));
}
void BM_ComponentSceneNullDevice(benchmark::State& state) {
  Run(state, std::make_unique<NullDevice>(1280, 720));
}
BENCHMARK(BM_ComponentSceneSoftware1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentSceneNullDevice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

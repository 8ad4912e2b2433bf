// Frame cost of the software renderer at 1280 x 720 on a scene the size of a busy fight:
// 200 sprites (160 images, 40 vector shapes), 20 lines, one 200-vertex mesh rewritten every frame,
// 500 particles and 30 texts. Prints the whole frame's wall time with the band threads and its CPU
// time on one thread after the runs. Goals: at most 4 ms wall, at most 8 ms on one thread.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Figures.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/LineStyle.h"
#include "engine/render/MeshData.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ScreenTransitionPass.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace eng;

// A 64 x 64 soft disc written to a temporary file, standing in for a content PNG.
std::string MakeSpriteImage() {
  auto path = std::filesystem::temp_directory_path() / "brumlo_bench_render_sprite.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* p = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
      auto a = static_cast<uint32_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * 255.0f);
      p[y * (s->pitch / 4) + x] = (a << 24) | 0x00FFFFFFu;
    }
  }
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
  return path.string();
}

enum : unsigned {
  PART_SPRITES = 1,
  PART_LINES = 2,
  PART_MESH = 4,
  PART_PARTICLES = 8,
  PART_TEXT = 16,
  PART_TRANSITION = 32,
};

struct Scene {
  explicit Scene(int threads);
  std::unique_ptr<SoftwareDevice> device;
  CameraView camera;
  DrawList list;
  std::string image = MakeSpriteImage();
  std::vector<Transform2D> spots;
  MeshData water;
  std::mt19937 rng{42};
  ParticleSimulation particles{ParticleSettings{},
                               [this] { return std::uniform_real_distribution<float>(0, 1)(rng); }};
  ScreenTransitionPass transition;
  float time = 0;
  unsigned parts = ~0u;  // PART_* bits drawn

  void Frame();
};

Scene::Scene(int threads) : device(SoftwareDevice::Create(1280, 720, threads)) {
  camera.orthographicSize = 5;
  camera.FitAspect({1280, 720});
  std::mt19937 place(7);
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f), angle(0, 360);
  for (int i = 0; i < 200; ++i) spots.push_back({{x(place), y(place)}, angle(place), {1, 1}});
  ParticleSettings& s = particles.settings();
  s.emissionRate = 250;
  s.startLifetime = {2, 2};  // 250 per second for 2 s: 500 live
  s.startSpeed = {1, 3};
  s.startSize = {0.1f, 0.25f};
  s.startColorMin = {1, 0.8f, 0.2f, 1};
  s.startColorMax = {1, 0.2f, 0.1f, 1};
  s.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  s.gravity = {0, -2};
  s.maxParticles = 500;
  for (int i = 0; i < 120; ++i) particles.Advance(1.0f / 60, {});  // reach the steady state
  transition.vignette = 0.4f;
}

void Scene::Frame() {
  time += 1.0f / 60;
  list.Clear();
  auto& textures = device->textures();
  Sprite picture;
  picture.texturePath = image;
  picture.pixelsPerUnit = 64;
  Sprite shape;
  shape.shape = VectorShape{};
  shape.shape->radius = 0.3f;
  shape.shape->outlineWidth = 0.05f;
  for (int i = 0; i < 200 && (parts & PART_SPRITES); ++i) {
    DrawOrder order{0, i % 5, 0, 0};
    SpriteLook look{{0.5f + 0.5f * static_cast<float>(i % 3) / 2, 0.6f, 0.9f, 1}};
    DrawSprite(list, order, i < 160 ? picture : shape, spots[static_cast<size_t>(i)], textures, look);
  }
  LineStyle leg;
  leg.startWidth = 0.12f;
  leg.endWidth = 0.05f;
  leg.startColor = {0.2f, 0.2f, 0.2f, 1};
  leg.endColor = {0.8f, 0.5f, 0.3f, 1};
  for (int i = 0; i < 20 && (parts & PART_LINES); ++i) {
    Vec2 base{-8 + 0.8f * static_cast<float>(i), 0};
    Vec2 pts[4] = {base, base + Vec2{0.3f, -0.6f + 0.1f * std::sin(time + i)}, base + Vec2{0.1f, -1.2f},
                   base + Vec2{0.4f, -1.3f}};
    DrawLine(list, {0, 10, 0, 0}, pts, leg);
  }
  // The water surface: 100 columns, a top and a bottom vertex each, rewritten every frame.
  water.Clear();
  for (int i = 0; i < 100; ++i) {
    float x = -9 + 18.0f * static_cast<float>(i) / 99;
    water.vertices.push_back({x, -3.0f + 0.2f * std::sin(x * 1.7f + time * 2)});
    water.vertices.push_back({x, -5.0f});
    water.colors.push_back({0.2f, 0.5f, 0.9f, 0.7f});
    water.colors.push_back({0.05f, 0.1f, 0.4f, 0.9f});
    if (i > 0) {
      int a = 2 * (i - 1);
      water.triangles.insert(water.triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
  }
  if (parts & PART_MESH) DrawMesh(list, {0, 20, 0, 0}, water);
  particles.Advance(1.0f / 60, {0, 0});
  if (parts & PART_PARTICLES) DrawParticles(list, {0, 30, 0, 0}, particles, nullptr, BlendMode::Additive);
  auto& glyphs = device->glyphs();
  TextStyle text;
  text.size = 0.35f;
  text.pixelSize = 24;
  text.horizontal = HorizontalAlign::Center;
  for (int i = 0; i < 30 && (parts & PART_TEXT); ++i) {
    const char* line = i % 3 == 0 ? "连击 x12" : i % 3 == 1 ? "+250" : "Perfect!";
    glyphs.Draw(list, {0, 40, 0, 0}, line, text, {{-8 + 0.55f * static_cast<float>(i), 3.5f}, 0, {1, 1}});
  }
  device->Begin({0.1f, 0.12f, 0.15f, 1});
  list.Flush(camera, *device);
  if (parts & PART_TRANSITION) transition.Draw(*device);
  device->Present();
}

const unsigned WHOLE_SCENE = ~0u >> 1;

// range(0): the PART_* bits drawn; range(1): band threads (0: one per core, at most 8).
void BM_SoftwareFrame1280x720(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Scene scene(static_cast<int>(state.range(1)));
  scene.parts = static_cast<unsigned>(state.range(0));
  scene.Frame();  // first frame fills the caches
  const double wall = bench::WallSeconds(), cpu = bench::ThreadCpuSeconds();
  for (auto _ : state) scene.Frame();
  const auto frames = static_cast<double>(state.iterations());
  if (scene.parts == WHOLE_SCENE) {
    const std::string key = state.range(1) == 1 ? "one thread" : "bands";
    bench::Record(key + " wall", (bench::WallSeconds() - wall) / frames);
    bench::Record(key + " cpu", (bench::ThreadCpuSeconds() - cpu) / frames);
  }
  state.SetLabel(std::to_string(scene.list.itemCount()) + " items, " +
                 std::to_string(scene.list.vertexCount()) + " vertices, " +
                 std::to_string(scene.list.lastBatchCount()) + " device calls, " +
                 std::to_string(scene.particles.particleCount()) + " particles");
  std::filesystem::path shot = std::filesystem::temp_directory_path() /
                               ("brumlo_bench_render_" + std::to_string(scene.parts) + ".png");
  scene.device->SavePng(shot.string());
}
// The whole scene on the band threads and on one thread, then each part alone over the cleared
// frame (0: clear and present only).
BENCHMARK(BM_SoftwareFrame1280x720)
    ->Args({WHOLE_SCENE, 0})
    ->Args({WHOLE_SCENE, 1})
    ->Args({0, 0})
    ->Args({PART_SPRITES, 0})
    ->Args({PART_LINES, 0})
    ->Args({PART_MESH, 0})
    ->Args({PART_PARTICLES, 0})
    ->Args({PART_TEXT, 0})
    ->Args({PART_TRANSITION, 0})
    ->Unit(benchmark::kMillisecond);

void PrintFrameTimes() {
  if (auto wall = bench::Find("bands wall"))
    std::printf("software frame 1280x720 on the band threads: %.2f ms wall (goal: at most 4)\n", *wall * 1e3);
  if (auto cpu = bench::Find("one thread cpu"))
    std::printf("software frame 1280x720 on one thread: %.2f ms CPU (goal: at most 8)\n", *cpu * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, PrintFrameTimes);
}

/*
 * Builds a fixed scene in code and offers it to the SceneManager under DEMO_SCENE. Registration
 * only hands over BuildDemo, which creates the objects when it is called with a scene. Circle
 * supplies the filled shapes, BuildRing the rim's mesh, and Fighter a small tree of parts under
 * one root. Sorting orders stack the picture, from the floor at -10 up to the title at 20.
 */
#include "DemoScene.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace app {
namespace {

using namespace eng;

constexpr float ARENA_RADIUS = 7;
// Counts vertex pairs, not quads: 64 pairs give 63 quads, because the last pair repeats the first.
constexpr int RING_SEGMENTS = 64;

// The arena's rim: pairs of inner and outer vertices around the circle, the last pair on top of
// the first to close the ring.
void BuildRing(MeshData& mesh, float inner, float outer, Color innerColor, Color outerColor) {
  // The triangle indices below count from 0, so vertices left from an earlier build would make
  // them point at the wrong corners.
  mesh.Clear();
  for (int j = 0; j < RING_SEGMENTS; ++j) {
    // Dividing by 63 rather than 64 takes the last step, j = 63, to the full 2 * PI, back on the
    // first pair. Dividing by 64 would leave a gap one quad wide.
    float a = 2 * PI * static_cast<float>(j) / static_cast<float>(RING_SEGMENTS - 1);
    Vec2 d{std::cos(a), std::sin(a)};
    mesh.vertices.push_back(d * inner);
    mesh.vertices.push_back(d * outer);
    mesh.colors.push_back(innerColor);
    mesh.colors.push_back(outerColor);
  }
  // Pair j sits at 2j (inner) and 2j + 1 (outer), and each quad joins it to the next pair with two
  // triangles of the same winding. For j = 0 they are 0, 1, 2 and 1, 3, 2. The loop stops at j =
  // 62, whose highest index, 127, is the last vertex.
  for (int j = 0; j + 1 < RING_SEGMENTS; ++j) {
    int k = 2 * j;
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
}

VectorShape Circle(float radius, Color fill, float outline = 0, Color outlineColor = Color::Black()) {
  VectorShape s;
  s.kind = ShapeKind::Circle;
  s.radius = radius;
  s.fillColor = fill;
  s.outlineWidth = outline;
  s.outlineColor = outlineColor;
  return s;
}

// Builds one figure under a root placed at `at` and returns the root. The root's SortingGroup
// carries `order`, which ranks whole fighters against each other, so the parts inside can use the
// same small numbers for every fighter.
GameObject* Fighter(Scene& scene, const char* name, Vec2 at, Color body, int order) {
  GameObject* root = scene.CreateObject(name);
  root->transform().SetPosition(at);
  root->AddComponent<SortingGroup>()->sortingOrder = order;

  // Legs first (drawn below the body inside the fighter's group).
  for (float side : {-0.35f, 0.35f}) {
    GameObject* leg = scene.CreateObject("Leg");
    leg->transform().SetParent(&root->transform(), false);
    auto* line = leg->AddComponent<LineRenderer>();
    // These points include `at` themselves, while the eyes below are placed by local offsets. For
    // the player at (-2.5, 0.3) and side -0.35, the line runs from (-2.71, 0.1) to (-2.85, -1.0).
    line->SetPositions(std::vector<Vec2>{at + Vec2{side * 0.6f, -0.2f}, at + Vec2{side, -1.3f}});
    line->SetWidth(0.22f, 0.16f);
    line->SetColors(Color{0.12f, 0.12f, 0.16f, 1}, Color{0.25f, 0.25f, 0.3f, 1});
  }
  auto* sprite = root->AddComponent<SpriteRenderer>();
  VectorShape shape = Circle(0.8f, body, 0.08f, Color{0.1f, 0.1f, 0.14f, 1});
  // The second colour is the body's at 60 percent, so a red of 0.95 becomes 0.57; alpha is kept at
  // 1 so that the shading does not turn see-through.
  shape.gradient = {true, body, Color{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1}, -90};
  sprite->SetShape(shape);
  sprite->sortingOrder = 1;

  for (float side : {-0.28f, 0.28f}) {
    GameObject* eye = scene.CreateObject("Eye");
    eye->transform().SetParent(&root->transform(), false);
    eye->transform().SetLocalPosition(Vec2{side, 0.22f});
    auto* white = eye->AddComponent<SpriteRenderer>();
    white->SetShape(Circle(0.18f, Color::White()));
    white->sortingOrder = 2;
    GameObject* pupil = scene.CreateObject("Pupil");
    pupil->transform().SetParent(&eye->transform(), false);
    // The offset is measured from the eye, not the root. The pupil reaches 0.05 + 0.08 = 0.13 from
    // the eye's centre and so stays within the white's radius of 0.18.
    pupil->transform().SetLocalPosition(Vec2{0.05f, 0});
    auto* dark = pupil->AddComponent<SpriteRenderer>();
    dark->SetShape(Circle(0.08f, Color{0.05f, 0.05f, 0.08f, 1}));
    dark->sortingOrder = 3;
  }
  return root;
}

void BuildDemo(Scene& scene) {
  GameObject* cameraObject = scene.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition(Vec3{0, 0.5f, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 8.5f;
  camera->backgroundColor = Color{0.05f, 0.09f, 0.22f, 1};

  // Arena floor, rim ring and border line.
  GameObject* floor = scene.CreateObject("Floor");
  auto* floorSprite = floor->AddComponent<SpriteRenderer>();
  VectorShape disc = Circle(ARENA_RADIUS, Color{0.16f, 0.24f, 0.4f, 1});
  disc.segments = 96;
  disc.gradient = {true, Color{0.2f, 0.3f, 0.48f, 1}, Color{0.1f, 0.16f, 0.3f, 1}, -90};
  floorSprite->SetShape(disc);
  floorSprite->sortingOrder = -10;

  GameObject* ring = scene.CreateObject("WorldBorder");
  auto* mesh = ring->AddComponent<MeshRenderer>();
  // The rim starts where the floor disc ends, at 7, and reaches 7.6, the radius the border line
  // below also uses. Change the width in both places or the line leaves the rim's edge.
  BuildRing(mesh->mesh(), ARENA_RADIUS, ARENA_RADIUS + 0.6f, Color{0.95f, 0.75f, 0.3f, 1},
            Color{0.75f, 0.4f, 0.15f, 1});
  mesh->sortingOrder = -5;

  GameObject* border = scene.CreateObject("Border");
  auto* line = border->AddComponent<LineRenderer>();
  for (int i = 0; i < 96; ++i) {
    // Unlike BuildRing, this divides by the full number of points: the last one stands at 356.25
    // degrees, and `loop` draws the closing piece. A repeated first point would add a piece of no
    // length.
    float a = 2 * PI * static_cast<float>(i) / 96.0f;
    line->positions.push_back(Vec2{std::cos(a), std::sin(a)} * (ARENA_RADIUS + 0.6f));
  }
  line->loop = true;
  line->SetWidth(0.12f, 0.12f);
  line->SetColors(Color{1, 0.93f, 0.7f, 1}, Color{1, 0.93f, 0.7f, 1});
  line->sortingOrder = -4;

  Fighter(scene, "Player", {-2.5f, 0.3f}, Color{0.95f, 0.35f, 0.3f, 1}, 1);
  Fighter(scene, "Enemy", {2.6f, -0.4f}, Color{0.35f, 0.8f, 0.45f, 1}, 2);

  GameObject* sparks = scene.CreateObject("Sparks");
  sparks->transform().SetPosition(Vec2{0, -0.2f});
  auto* particles = sparks->AddComponent<ParticleSystem>();
  ParticleSettings& s = particles->settings();
  s.emissionRate = 30;
  s.startLifetime = {0.6f, 1.2f};
  s.startSpeed = {1.5f, 3};
  s.startSize = {0.12f, 0.25f};
  s.startColorMin = Color{1, 0.9f, 0.4f, 1};
  s.startColorMax = Color{1, 0.55f, 0.2f, 1};
  // The two keys differ in alpha alone, so the sparks fade out without a shift in hue.
  s.colorOverLifetime = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
  s.gravity = {0, -4};
  s.emitAngle = 90;
  s.spreadAngle = 70;
  particles->blend = BlendMode::Additive;
  particles->sortingOrder = 10;

  GameObject* title = scene.CreateObject("Title");
  title->transform().SetPosition(Vec2{0, 8.3f});
  auto* text = title->AddComponent<TextRenderer>();
  text->text = "Brumlo";
  text->style.size = 1.2f;
  text->style.pixelSize = 48;
  text->style.horizontal = HorizontalAlign::Center;
  text->style.vertical = VerticalAlign::Middle;
  text->style.color = Color{1, 0.95f, 0.85f, 1};
  text->sortingOrder = 20;
}

}  // namespace

void RegisterDemoScene() {
  // The content has to be installed before this call for its own scene of that name to be found
  // and kept.
  if (!SceneManager::HasScene(DEMO_SCENE)) SceneManager::RegisterScene(DEMO_SCENE, BuildDemo);
}

}  // namespace app

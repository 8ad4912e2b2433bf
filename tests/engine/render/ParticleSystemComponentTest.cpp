// The particle system component: play on create, play/stop/pause, emission from its object, and
// particles that outlive a destroyed owner when detached.
#include <gtest/gtest.h>

#include "SceneRenderTestSupport.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;
using rendertest::Near;

namespace {

class ParticleSystemComponent : public rendertest::SceneRenderTest {
 protected:
  ParticleSystem* Make(bool playOnCreate, Vec2 at = {}) {
    // Settings come before the object activates, as a template or content would set them.
    auto templ = Engine::CreateDetached("Sparks");
    auto* ps = templ->AddComponent<ParticleSystem>();
    ParticleSettings& s = ps->settings();
    s.playOnCreate = playOnCreate;
    s.emissionRate = 100;
    s.startLifetime = {0.5f, 0.5f};
    s.startSpeed = {0, 0};
    s.startSize = {6, 6};
    s.startColorMin = s.startColorMax = Color{1, 1, 0, 1};
    GameObject* go = Instantiate(*templ, Vec3{at, 0}, 0);
    return go->GetComponent<ParticleSystem>();
  }
};

}  // namespace

TEST_F(ParticleSystemComponent, PlaysOnCreateOnlyWhenAskedAndObeysPlayStopPause) {
  ParticleSystem* idle = Make(false);
  ParticleSystem* playing = Make(true, {30, 0});
  engine.RunFrames(6);
  EXPECT_EQ(idle->particleCount(), 0);
  EXPECT_GT(playing->particleCount(), 5);
  Save("components_particles");
  EXPECT_TRUE(Near(At(30, 0), Color{1, 1, 0, 1}, 0.1f)) << "particles start at their object";

  idle->Play();
  engine.RunFrames(3);
  EXPECT_GT(idle->particleCount(), 0);
  idle->Pause();
  int frozen = idle->particleCount();
  engine.RunFrames(60);
  EXPECT_EQ(idle->particleCount(), frozen);
  idle->Resume();
  idle->Stop();
  engine.RunFrames(40);  // longer than a lifetime: the stopped system runs out
  EXPECT_EQ(idle->particleCount(), 0);
  idle->Emit(4);
  EXPECT_EQ(idle->particleCount(), 4);
}

TEST_F(ParticleSystemComponent, DetachedParticlesOutliveTheirDestroyedOwner) {
  ParticleSystem* kept = Make(true, {-20, 0});
  kept->detachOnDestroy = true;
  ParticleSystem* dropped = Make(true, {20, 0});
  engine.RunFrames(6);
  Destroy(&kept->gameObject());
  Destroy(&dropped->gameObject());
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(render.adoptedParticleSystems(), 1u);
  EXPECT_TRUE(Near(At(-20, 0), Color{1, 1, 0, 1}, 0.1f)) << "still drawn after the owner is gone";
  EXPECT_TRUE(Near(At(20, 0), Color::Black()));
  engine.RunSeconds(0.6f);  // past the lifetime: no new particles were emitted
  EXPECT_EQ(render.adoptedParticleSystems(), 0u);
  EXPECT_TRUE(Near(At(-20, 0), Color::Black()));
}

#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace eng {

ParticleSystem::ParticleSystem() {
  _simulation = MakeSimulation({});
}

namespace {

// splitmix64: a small, well-mixed generator; each simulation carries its own state.
float NextUnit(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

}  // namespace

std::shared_ptr<ParticleSimulation> ParticleSystem::MakeSimulation(ParticleSettings settings) {
  // The simulation's own playOnCreate would start it at construction, before the component is
  // enabled; the component applies the flag itself.
  bool play = settings.playOnCreate;
  settings.playOnCreate = false;
  // The stream is owned by the simulation (not by this component), so detached particles that
  // outlive the component never reach back into it.
  uint64_t seed = instanceId() * 0x9E3779B97F4A7C15ull + (++_simulations);
  auto sim = std::make_shared<ParticleSimulation>(std::move(settings),
                                                  [state = seed]() mutable { return NextUnit(state); });
  sim->settings().playOnCreate = play;
  return sim;
}

void ParticleSystem::Fields(FieldVisitor& v) {
  v("texture", texture);
  v("blend", blend);
  v("detachOnDestroy", detachOnDestroy);
  _simulation->settings().Fields(v);
}

void ParticleSystem::Emit(int count) {
  // Emit places particles at the emitter's last known pose; bring it up to date first.
  _simulation->Advance(0, transform().position2(), transform().rotation());
  _simulation->Emit(count);
}

void ParticleSystem::Detach() {
  if (_simulation->particleCount() > 0) {
    _simulation->Detach();
    if (RenderSystem* system = RenderSystem::Current())
      system->AdoptParticles(_simulation, _drawn ? _lastOrder : DrawOrder{0, 0, 0, gameObject().layer()},
                             texture, blend);
  }
  _simulation = MakeSimulation(_simulation->settings());
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_simulation->settings().playOnCreate) _simulation->Play();
}

void ParticleSystem::OnAfterFrame() {
  _simulation->Advance(Time::deltaTime(), transform().position2(), transform().rotation());
}

void ParticleSystem::OnDestroy() {
  if (detachOnDestroy) Detach();
}

void ParticleSystem::Submit(RenderContext& context) {
  _lastOrder = context.order;
  _drawn = true;
  if (_simulation->particleCount() == 0) return;
  std::shared_ptr<Texture> tex = texture.empty() ? nullptr : context.device.textures().Get(texture);
  DrawParticles(context.list, context.order, *_simulation, std::move(tex), blend);
}

}  // namespace eng

/*
 * Supplies the boss's moves, which key-frame events call by name. The charge is a single push,
 * while throwing and teleporting start routines that run on over later frames and so hold what
 * they need after a wait through references. Teleporting picks its spot in two steps: rays collect
 * wide enough ground around the boss, then the point whose nearest neighbour among target and boss
 * is farthest wins. The sky effect and the teleport particles are detached at start and are
 * therefore destroyed together with the boss by hand.
 */
#include "game/fighters/enemies/AIBoss1.h"

#include <limits>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

void AIBoss1::Fields(eng::FieldVisitor& v) {
  v("_teleportParticles", _teleportParticles);
  v("_teleportAnimation", _teleportAnimation);
  v("skyOpenEffect", skyOpenEffect);
  v("blockingItems", blockingItems);
  v("surfaceProbeHeight", surfaceProbeHeight);
  v("teleportHeight", teleportHeight);
}

// The strings are what key-frame events call, so changing one breaks the clips that use it.
void AIBoss1::Methods(eng::MethodTable<AIBoss1>& m) {
  m.Add("Charge1", &AIBoss1::Charge1);
  m.Add("ThrowObjects", &AIBoss1::ThrowObjects);
  m.Add("Teleport", &AIBoss1::Teleport);
  m.Add("PlayTeleportAnimation", &AIBoss1::PlayTeleportAnimation);
}

void AIBoss1::ValidateContent(eng::ContentIssues& issues) {
  AITemplateBoss::ValidateContent(issues);
  if (!skyOpenEffect) issues.Report("skyOpenEffect", "expected the sky opening played before blocks fall");
  if (!_teleportParticles) issues.Report("_teleportParticles", "expected the particles played where the boss reappears");
  if (!_teleportAnimation) issues.Report("_teleportAnimation", "expected the animation with the clip \"Teleport\"");
  if (blockingItems.empty()) issues.Report("blockingItems", "expected at least one block template to throw");
  for (size_t i = 0; i < blockingItems.size(); ++i)
    if (!blockingItems[i]) issues.Report("blockingItems/" + std::to_string(i), "expected a block template");
}

void AIBoss1::OnStart() {
  AITemplateBoss::OnStart();
  // Detached so that the sky opening and the particles stay where a move puts them while the boss
  // itself moves on.
  if (eng::Animation* sky = skyOpenEffect.Get()) sky->transform().SetParent(nullptr, true);
  if (eng::ParticleSystem* p = _teleportParticles.Get()) p->transform().SetParent(nullptr, true);
  stayOnLandForce = 2000;
  TryToStayOnGround();
}

void AIBoss1::OnDestroy() {
  // No longer children of the boss, these two would outlive it if they were not destroyed here.
  if (eng::ParticleSystem* p = _teleportParticles.Get()) eng::Destroy(&p->gameObject());
  if (eng::Animation* sky = skyOpenEffect.Get()) eng::Destroy(&sky->gameObject());
  AITemplateBoss::OnDestroy();
}

eng::Vec2 AIBoss1::OwnBodyPosition() const {
  const eng::Rigidbody2D* body = thisRigidbody.Get();
  return body ? body->position() : transform().position2();
}

void AIBoss1::Charge1() {
  if (!(GetDistYToTarget() < 3 && GetDistXToTarget() < 7)) return;
  const float d = GetXDirectionToTarget();
  // The charge needs ground 6 units ahead towards the target. With d = -1 the ray starts at x = -6
  // and the push is (-4000, 500).
  if (GetGroundHit({d * 6, 0}, eng::Physics2D::INFINITE_DISTANCE)) AddOwnForce({d * 4000, 500});
}

void AIBoss1::ThrowObjects() { StartRoutine(ThrowRoutine()); }

eng::Routine AIBoss1::ThrowRoutine() {
  Creature* target = GetTargetCreature();
  if (!target) co_return;
  // The target can be destroyed while the routine waits, so it is looked up again for each block.
  eng::Ref<Creature> targetRef(target);
  // The rain starts on the boss's side of the target: with the target to the left, 10 units to its
  // right. The sky opens halfway, at 5.
  const float offsetX = IsTargetToTheLeft() ? 10.0f : -10.0f;
  if (eng::Animation* sky = skyOpenEffect.Get()) {
    sky->Play();
    sky->transform().SetPosition(target->transform().position() + eng::Vec3{offsetX * 0.5f, SKY_HEIGHT, 0});
  }
  float time = 0;
  while (time < THROW_DELAY) {
    time += deltaTime;
    co_await eng::NextFrame();
  }
  // The overshoot counts towards the first block: a wait that ended at 0.32 s leaves 0.02 s.
  time -= THROW_DELAY;
  _blocksThrown = 0;
  while (true) {
    time += deltaTime;
    // At most one block falls per frame. After a long frame the surplus time stays, so the blocks
    // due follow on the next frames.
    if (time >= BLOCK_INTERVAL) {
      // Counted even when no block can be made, so the routine ends after five turns although the
      // target is gone.
      ++_blocksThrown;
      time -= BLOCK_INTERVAL;
      eng::GameObject* item = GetRandomBlockingItem();
      Creature* t = targetRef.Get();
      if (item && t) {
        eng::GameObject* parent = originalParent();
        eng::GameObject* block = eng::Instantiate(*item, parent ? &parent->transform() : nullptr, false);
        // With an offset of 10 the five blocks fall at 8, 6, 4, 2 and 0, the last one straight
        // above the target.
        const float x = offsetX - offsetX * static_cast<float>(_blocksThrown) / BLOCKS_PER_THROW;
        block->transform().SetPosition(t->transform().position() + eng::Vec3{x, SKY_HEIGHT, 0});
        if (auto* body = block->GetComponent<eng::Rigidbody2D>())
          body->AddForce({GetXDirectionToTarget() * 1000, -2000});
      }
      if (_blocksThrown >= BLOCKS_PER_THROW) co_return;
    }
    co_await eng::NextFrame();
  }
}

void AIBoss1::Teleport() { StartRoutine(TeleportRoutine()); }

eng::Routine AIBoss1::TeleportRoutine() {
  eng::Rigidbody2D* body = thisRigidbody.Get();
  if (!body) co_return;
  // The spot is chosen before the body moves, because the search is centred on where the boss
  // stands now.
  const eng::Vec2 spot = FindNewTeleportSpot() + eng::Vec2{0, teleportHeight};
  body->SetPosition(spot);
  if (eng::ParticleSystem* p = _teleportParticles.Get()) {
    p->Play();
    p->transform().SetPosition(spot);
  }
  eng::Ref<eng::Rigidbody2D> ref(body);
  co_await eng::NextFrame();
  // The body may have gone during the wait. One that is still there loses the speed, spin and tilt
  // it brought along.
  if (eng::Rigidbody2D* b = ref.Get()) {
    b->SetVelocity({0, 0});
    b->SetAngularVelocity(0);
    b->SetRotation(0);
  }
}

void AIBoss1::PlayTeleportAnimation() {
  if (eng::Animation* a = _teleportAnimation.Get()) a->Play("Teleport");
}

eng::GameObject* AIBoss1::GetRandomBlockingItem() const {
  if (blockingItems.empty()) return nullptr;
  return blockingItems[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(blockingItems.size())))];
}

std::vector<eng::Vec2> AIBoss1::FindSurfacePositions() const {
  std::vector<eng::Vec2> out;
  const float far = eng::Physics2D::INFINITE_DISTANCE;
  // Takes a point only if three rays hit the same object. Step 4 probes x = 4, 1 and 7, so a point
  // closer than 3 units to a ledge's edge is dropped.
  auto probe = [&](int step) {
    const float x = static_cast<float>(step);
    const eng::RaycastHit2D first = GetGroundHit({x, surfaceProbeHeight}, far);
    if (!first) return;
    const eng::RaycastHit2D left = GetGroundHit({x - SURFACE_MARGIN, surfaceProbeHeight}, far);
    if (!left || &left.collider->gameObject() != &first.collider->gameObject()) return;
    const eng::RaycastHit2D right = GetGroundHit({x + SURFACE_MARGIN, surfaceProbeHeight}, far);
    if (!right || &right.collider->gameObject() != &first.collider->gameObject()) return;
    out.push_back(first.point);
  };
  // Zero is probed by both loops. The double entry does not change the teleport choice, which
  // moves on only for a strictly greater distance.
  for (int x = 0; x > -SURFACE_SEARCH; --x) probe(x);
  for (int x = 0; x < SURFACE_SEARCH; ++x) probe(x);
  return out;
}

// Rates each ground point by its distance to the nearer of target and boss and keeps the highest.
// With the target at x = 0 and the boss at 10 on level ground, a point at -8 scores 8 and beats
// one at 5, which scores 5. Equal scores keep the earlier point.
eng::Vec2 AIBoss1::FindNewTeleportSpot() const {
  const eng::Vec2 own = OwnBodyPosition();
  std::vector<eng::Vec2> awayFrom;
  if (const eng::Rigidbody2D* t = targetRigidbody.Get()) awayFrom.push_back(t->position());
  awayFrom.push_back(own);
  // Stands when no ground point is found; the boss then reappears teleportHeight above its own
  // position.
  eng::Vec2 best = own;
  // Below any real distance, so the first point found is taken even at distance 0.
  float bestDist = -1;
  for (const eng::Vec2& p : FindSurfacePositions()) {
    const float dist = GetMinDist(p, awayFrom);
    if (dist > bestDist) {
      bestDist = dist;
      best = p;
    }
  }
  return best;
}

float AIBoss1::GetMinDist(eng::Vec2 pos, const std::vector<eng::Vec2>& awayFromPositions) {
  // Also the result for an empty list: with nothing to keep away from, a point counts as farthest
  // possible.
  float best = std::numeric_limits<float>::max();
  for (const eng::Vec2& p : awayFromPositions) best = std::min(best, (p - pos).length());
  return best;
}

eng::Vec2 AIBoss1::GetMinXPos(const std::vector<eng::Vec2>& positions) {
  // An empty list gives (0, 0), which a caller cannot tell from a real point at the origin.
  if (positions.empty()) return {0, 0};
  eng::Vec2 best = positions.front();
  for (const eng::Vec2& p : positions)
    if (p.x < best.x) best = p;
  return best;
}

eng::Vec2 AIBoss1::GetMaxXPos(const std::vector<eng::Vec2>& positions) {
  if (positions.empty()) return {0, 0};
  eng::Vec2 best = positions.front();
  for (const eng::Vec2& p : positions)
    if (p.x > best.x) best = p;
  return best;
}

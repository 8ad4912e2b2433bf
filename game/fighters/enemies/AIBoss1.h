#pragma once
// The first boss: charges when the target is close, teleports to the ground spot farthest from both
// the target and itself, and rains five blocks on the target out of an opening in the sky. Its moves
// are called by its clips through key-frame events.
#include <vector>

#include "engine/core/Routine.h"
#include "game/fighters/enemies/AITemplateBoss.h"

namespace eng {
class Animation;
class ParticleSystem;
}  // namespace eng

class AIBoss1 : public AITemplateBoss {
  ENG_TYPE(AIBoss1, AITemplateBoss)

  static constexpr float SKY_HEIGHT = 7;
  static constexpr int BLOCKS_PER_THROW = 5;
  static constexpr float THROW_DELAY = 0.3f;
  static constexpr float BLOCK_INTERVAL = 0.1f;
  static constexpr int SURFACE_SEARCH = 30;   // ground rays from x = 0 to +-29 around the boss
  static constexpr float SURFACE_MARGIN = 3;  // same surface needed this far on both sides

  eng::Ref<eng::ParticleSystem> _teleportParticles;
  eng::Ref<eng::Animation> _teleportAnimation;
  eng::Ref<eng::Animation> skyOpenEffect;
  std::vector<eng::GameObject*> blockingItems;  // block templates
  // Where the surface rays start above the boss, and how high above the chosen spot it reappears.
  // A ring seen from above probes from the boss's own height and reappears on the spot (0, 0).
  float surfaceProbeHeight = 10;
  float teleportHeight = SKY_HEIGHT;

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<AIBoss1>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  void OnStart() override;
  void OnDestroy() override;

  // ---- moves ----
  void Charge1();
  void ThrowObjects();
  void Teleport();
  void PlayTeleportAnimation();

  // ---- queries ----
  // One block template drawn uniformly (nullptr for an empty list).
  eng::GameObject* GetRandomBlockingItem() const;
  eng::Vec2 FindNewTeleportSpot() const;
  // Ground points around the boss with at least SURFACE_MARGIN of the same surface on both sides:
  // rays from x = 0, -1 .. -29, then 0, 1 .. 29 around the body, `surfaceProbeHeight` above it.
  std::vector<eng::Vec2> FindSurfacePositions() const;
  static float GetMinDist(eng::Vec2 pos, const std::vector<eng::Vec2>& awayFromPositions);
  static eng::Vec2 GetMinXPos(const std::vector<eng::Vec2>& positions);
  static eng::Vec2 GetMaxXPos(const std::vector<eng::Vec2>& positions);

  // Blocks thrown by the routine in progress (for tests and effects).
  int BlocksThrown() const { return _blocksThrown; }

 private:
  eng::Routine ThrowRoutine();
  eng::Routine TeleportRoutine();
  eng::Vec2 OwnBodyPosition() const;
  int _blocksThrown = 0;
};

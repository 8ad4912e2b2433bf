#pragma once
// The physics settings of the project and the queries against the current engine's physics world.
//
// Settings (gravity, the layer collision matrix, whether queries see triggers) are kept for the
// whole program: a world made later starts with them, and a change reaches the running world at
// once. Queries see the world as the last physics step left it, plus the colliders enabled or
// changed since and the bodies moved through their own setters; a transform moved by code reaches
// the world at the next step. With no physics world they find nothing. A query reports each
// collider at most once. Layer masks select by the layer of the collider's own object.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;          // where the ray or the swept circle touches the collider
  Vec2 normal;         // the collider's surface normal there; against the direction for a start inside
  Vec2 centroid;       // the cast shape's centre at the hit (the point for rays)
  float distance = 0;  // along the direction from the origin; 0 for a start inside the collider
  float fraction = 0;  // distance / the query's length

  explicit operator bool() const { return static_cast<bool>(collider); }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr int ALL_LAYERS = -1;
  // Every layer but "Ignore Raycast" (2).
  static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  // ---- settings ----
  static Vec2 gravity();  // (0, -9.81) until set
  static void SetGravity(Vec2 g);
  static bool queriesHitTriggers();  // true until set
  static void SetQueriesHitTriggers(bool hit);
  // The 32 x 32 layer matrix: ignoring a pair ends the contacts of colliders on those layers at the
  // next step and keeps new ones from forming. Layers outside 0..31 are refused with a logged error.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The colliders' layers that collide with `layer`, as a mask.
  static int GetLayerCollisionMask(int layer);
  // Two colliders that never touch each other, whatever their layers; kept while both live.
  static void IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2);
  // Every setting back to its default (tests; project start-up).
  static void ResetSettings();

  // ---- queries ----
  // The nearest collider along the ray; a collider that contains the origin is hit at distance 0.
  // A zero direction finds only the colliders containing the origin.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                              int layerMask = DEFAULT_RAYCAST_LAYERS);
  // Every collider along the ray, nearest first (ties in creation order).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                                              int layerMask = DEFAULT_RAYCAST_LAYERS);
  // A circle swept along the direction; a collider that the circle overlaps at its start is hit at
  // distance 0.
  static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction,
                                 float distance = INFINITE_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                 float distance = INFINITE_DISTANCE,
                                                 int layerMask = DEFAULT_RAYCAST_LAYERS);
  // Overlaps return colliders in creation order; the single forms return the oldest, or nullptr.
  static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                   int layerMask = DEFAULT_RAYCAST_LAYERS);
  // A box of `size` centred on `point`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                int layerMask = DEFAULT_RAYCAST_LAYERS);
  // Colliders containing the point (edges and chains contain none).
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = DEFAULT_RAYCAST_LAYERS);
  // The point of the collider nearest to `position`: `position` itself when inside, or when the
  // collider is not in the world (disabled, inactive).
  static Vec2 ClosestPoint(Vec2 position, const Collider2D& collider);
};

}  // namespace eng

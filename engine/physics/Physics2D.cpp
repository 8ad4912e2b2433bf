/*
 * Holds the program-wide physics settings and answers ray, circle cast and overlap queries against
 * the current Box2D world. A query first flushes pending changes into the world, then gathers
 * candidate fixtures by bounding box or ray, filters them through Accepts, and tests the exact
 * shapes. Results are reduced to one entry per collider and put in a fixed order, so they do not
 * depend on the order in which Box2D reports fixtures. Changes to gravity or the layer matrix are
 * stored first and then passed to the running world, if there is one.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

using b2convert::B2;
using b2convert::ColliderOf;
using b2convert::V2;

namespace {
constexpr Vec2 DEFAULT_GRAVITY{0, -9.81f};
// Longer queries lose the float precision the physics engine needs; nothing in a level is farther.
constexpr float MAX_QUERY_DISTANCE = 1e5f;

// The matrix starts with every bit set, so all layers collide. It is kept symmetric: bit b of row
// a equals bit a of row b.
struct Settings {
  Vec2 gravity = DEFAULT_GRAVITY;
  bool queriesHitTriggers = true;
  std::array<uint32_t, 32> collides;  // row per layer: the layers it collides with
  Settings() { collides.fill(~0u); }
};
Settings& S() {
  static Settings s;
  return s;
}

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

// The world of the current engine, brought up to date for a query; nullptr without one.
b2World* QueryWorld() {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) return nullptr;
  w->Flush();
  return &w->b2();
}

// A fixture with no collider behind it is not reported by any query. Sensors are dropped just when
// queriesHitTriggers is off, and the layer is read at query time, not cached.
bool Accepts(b2Fixture* f, int layerMask) {
  const Collider2D* c = ColliderOf(f);
  if (!c) return false;
  if (f->IsSensor() && !S().queriesHitTriggers) return false;
  return LayerMask(layerMask).Contains(c->gameObject().layer());
}

float QueryLength(float distance) {
  // NaN needs its own test because std::min would pass it through. An infinite distance becomes
  // 1e5.
  if (std::isnan(distance) || distance < 0) return 0;
  return std::min(distance, MAX_QUERY_DISTANCE);
}

// Every accepted fixture whose box overlaps `box`, each once.
template <class F>
void ForEachInBox(b2World& world, const b2AABB& box, int layerMask, F&& f) {
  struct Callback final : b2QueryCallback {
    F& fn;
    int mask;
    Callback(F& fn_, int mask_) : fn(fn_), mask(mask_) {}
    bool ReportFixture(b2Fixture* fixture) override {
      if (Accepts(fixture, mask)) fn(fixture);
      // True tells Box2D to go on to the next fixture; false would end the query.
      return true;
    }
  } cb(f, layerMask);
  world.QueryAABB(&cb, box);
}

// The corners may come in any order: (3, 0) and (1, 2) with margin 0.5 give a box from (0.5, -0.5)
// to (3.5, 2.5). Equal points give a square around the point.
b2AABB BoxAround(Vec2 a, Vec2 b, float margin) {
  b2AABB box;
  box.lowerBound = {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin};
  box.upperBound = {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin};
  return box;
}

// Keeps the nearest hit per collider, then orders them nearest first (ties: older collider first).
void KeepNearest(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
  for (RaycastHit2D& h : hits)
    if (h.collider == hit.collider) {
      // The strict comparison keeps the hit found first on a tie, so a start inside a collider is
      // not replaced by a surface hit at distance 0.
      if (hit.distance < h.distance) h = hit;
      return;
    }
  hits.push_back(hit);
}
void SortHits(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    // Reading the raw pointer relies on each stored hit having a collider, which Accepts ensures
    // before a hit is made.
    return a.collider.raw()->instanceId() < b.collider.raw()->instanceId();
  });
}

void SortColliders(std::vector<Collider2D*>& cs) {
  std::sort(cs.begin(), cs.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); });
  // A collider with several matching fixtures is gathered several times. Sorting by id puts the
  // copies side by side, as std::unique needs.
  cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
}

// Colliders whose shapes overlap `shape` placed at `xf`.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, int layerMask) {
  std::vector<Collider2D*> out;
  b2World* world = QueryWorld();
  // An infinite or NaN angle shows up as a sine or cosine that is not finite, so this check covers
  // position and rotation alike.
  if (!world || !Finite(V2(xf.p)) || !std::isfinite(xf.q.s) || !std::isfinite(xf.q.c)) return out;
  b2AABB box;
  // The box only picks candidates; b2TestOverlap decides. Child 0 of the query shape is enough
  // because circles and polygons have a single child.
  shape.ComputeAABB(&box, xf, 0);
  ForEachInBox(*world, box, layerMask, [&](b2Fixture* f) {
    const b2Shape* other = f->GetShape();
    for (int32 child = 0; child < other->GetChildCount(); ++child)
      if (b2TestOverlap(&shape, 0, other, child, xf, f->GetBody()->GetTransform())) {
        out.push_back(ColliderOf(f));
        // One overlapping child settles this fixture. The return leaves the lambda, not the query,
        // which moves on to the next fixture.
        return;
      }
  });
  SortColliders(out);
  return out;
}

// Gives the oldest collider, provided the list has been through SortColliders.
Collider2D* First(const std::vector<Collider2D*>& cs) {
  return cs.empty() ? nullptr : cs.front();
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
  // A hit can outlive its collider, so the reference is resolved on each call and a dead one
  // yields nullptr.
  Collider2D* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
  Collider2D* c = collider.Get();
  return c ? &c->transform() : nullptr;
}

// ---- settings ----------------------------------------------------------------------------------
Vec2 Physics2D::gravity() {
  return S().gravity;
}
void Physics2D::SetGravity(Vec2 g) {
  S().gravity = g;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->SetGravity(g);
}
bool Physics2D::queriesHitTriggers() {
  return S().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
  S().queriesHitTriggers = hit;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Debug::LogError("IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " +
                    std::to_string(layer2) + " must both be in 0..31");
    return;
  }
  // Both rows change together to keep the matrix symmetric. Ignoring layers 0 and 4 clears bit 4
  // of row 0 and bit 0 of row 4; for a layer paired with itself both steps touch the same bit.
  auto& m = S().collides;
  const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
  auto l1 = static_cast<size_t>(layer1), l2 = static_cast<size_t>(layer2);
  if (ignore) {
    m[l1] &= ~bit2;
    m[l2] &= ~bit1;
  } else {
    m[l1] |= bit2;
    m[l2] |= bit1;
  }
  // Contacts that already exist were filtered by the old matrix, so the world has to filter them
  // again.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  // One row is enough to read because the matrix is symmetric.
  return (S().collides[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
  if (!ValidLayer(layer)) return 0;
  return static_cast<int>(S().collides[static_cast<size_t>(layer)]);
}

void Physics2D::IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore) {
  if (!IsAlive(collider1) || !IsAlive(collider2)) {
    Debug::LogError("IgnoreCollision: both colliders must exist");
    return;
  }
  if (collider1 == collider2) return;
  // Ignored pairs are held by the world, not in Settings, which is why the getter answers false
  // when there is no world.
  PhysicsWorld::Get().SetIgnored(*collider1, *collider2, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2) {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w && IsAlive(collider1) && IsAlive(collider2) && w->IsIgnored(*collider1, *collider2);
}

void Physics2D::ResetSettings() {
  // Comes before the calls below, which pass the restored values to the world.
  S() = Settings();
  if (PhysicsWorld* w = PhysicsWorld::Find()) {
    w->SetGravity(S().gravity);
    w->RefilterAll();
  }
}

// ---- rays --------------------------------------------------------------------------------------
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  b2World* world = QueryWorld();
  if (!world || !Finite(origin) || !Finite(direction)) return hits;
  const float length = QueryLength(distance);
  const Vec2 dir = direction.normalized();
  const Vec2 end = origin + dir * length;
  // Compares the rounded end point rather than the length: at x = 1e8 floats are 8 apart, so a ray
  // of length 1 ends where it starts.
  const bool moving = (end - origin).sqrLength() > 0;  // the physics engine refuses empty rays

  // Colliders containing the origin: hit at once.
  ForEachInBox(*world, BoxAround(origin, origin, b2_linearSlop), layerMask, [&](b2Fixture* f) {
    // A separate pass is needed because Box2D's ray cast reports no hit on a circle or polygon
    // that the ray starts inside. Distance and fraction keep their default of 0.
    if (!f->TestPoint(B2(origin))) return;
    RaycastHit2D h;
    h.collider.Reset(ColliderOf(f));
    h.point = h.centroid = origin;
    h.normal = -dir;
    KeepNearest(hits, h);
  });

  if (moving) {
    struct Callback final : b2RayCastCallback {
      std::vector<RaycastHit2D>& hits;
      int mask;
      Vec2 origin;
      float length;
      Callback(std::vector<RaycastHit2D>& h, int m, Vec2 o, float l)
          : hits(h), mask(m), origin(o), length(l) {}
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 makes Box2D skip this fixture and carry on with the ray unchanged.
        if (!Accepts(f, mask)) return -1;
        RaycastHit2D h;
        h.collider.Reset(ColliderOf(f));
        h.point = h.centroid = V2(point);
        h.normal = V2(normal);
        h.fraction = fraction;
        // A fraction of 0.25 on a ray of length 8 is a distance of 2.
        h.distance = fraction * length;
        KeepNearest(hits, h);
        return 1;  // every hit, not only the nearest
      }
    } cb(hits, layerMask, origin, length);
    world->RayCast(&cb, B2(origin), B2(end));
  }
  SortHits(hits);
  return hits;
}

// The first of RaycastAll's hits, found without collecting them: the nearest (ties: the older
// collider), the ray clipped to it as it is found.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  b2World* world = QueryWorld();
  if (!world || !Finite(origin) || !Finite(direction)) return {};
  const float length = QueryLength(distance);
  const Vec2 dir = direction.normalized();
  const Vec2 end = origin + dir * length;
  const bool moving = (end - origin).sqrLength() > 0;  // the physics engine refuses empty rays

  struct Best {
    Collider2D* collider = nullptr;
    Vec2 point, normal;
    float fraction = 0, distance = 0;
    // Orders candidates by distance and then by id, the same order as SortHits, so the winner is
    // the one RaycastAll would list first.
    bool Beats(const Collider2D* c, float d) const {
      return !collider || d < distance || (d == distance && c->instanceId() < collider->instanceId());
    }
  } best;

  // Colliders containing the origin: hit at once.
  ForEachInBox(*world, BoxAround(origin, origin, b2_linearSlop), layerMask, [&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (f->TestPoint(B2(origin)) && best.Beats(c, 0)) best = {c, origin, -dir, 0, 0};
  });

  // The ray is cast even when a collider already contains the origin, since an older one may still
  // be met at distance 0 and win the tie.
  if (moving) {
    struct Callback final : b2RayCastCallback {
      Best& best;
      int mask;
      float length;
      Callback(Best& b, int m, float l) : best(b), mask(m), length(l) {}
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, mask)) return -1;
        Collider2D* c = ColliderOf(f);
        if (best.Beats(c, fraction * length)) best = {c, V2(point), V2(normal), fraction, fraction * length};
        return Clip();
      }
      // The ray goes on as far as a hit could still tie with the best by distance (an older
      // collider wins a tie); 0 would end the cast, so a hit at the origin keeps a sliver.
      float Clip() const {
        if (!best.collider) return 1;
        float clip = best.fraction;
        // Neighbouring fractions can round to the same distance once multiplied by length. The
        // loop steps through the next floats until the distance changes and returns the last
        // fraction that still ties. For a best fraction of 0 and length 10, the first step already
        // gives a distance above 0, so the smallest positive float is returned. If 64 steps are
        // not enough, the ray stays unclipped, which costs time but not correctness, because Beats
        // still decides.
        for (int i = 0; i < 64; ++i) {
          const float next = std::nextafter(clip, 2.0f);
          if (next * length != best.distance) return std::max(clip, std::numeric_limits<float>::denorm_min());
          clip = next;
        }
        return 1;
      }
    } cb(best, layerMask, length);
    world->RayCast(&cb, B2(origin), B2(end));
  }
  RaycastHit2D hit;
  // The returned hit has no collider and so converts to false.
  if (!best.collider) return hit;
  hit.collider.Reset(best.collider);
  hit.point = hit.centroid = best.point;
  hit.normal = best.normal;
  hit.fraction = best.fraction;
  hit.distance = best.distance;
  return hit;
}

// ---- circle casts ------------------------------------------------------------------------------
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask) {
  std::vector<RaycastHit2D> hits;
  b2World* world = QueryWorld();
  if (!world || !Finite(origin) || !Finite(direction)) return hits;
  const float length = QueryLength(distance);
  const Vec2 dir = direction.normalized();
  // The sign of the radius is ignored.
  const float r = std::max(std::fabs(radius), 0.0f);
  const Vec2 end = origin + dir * length;

  b2CircleShape circle;
  circle.m_radius = r;
  b2Transform start;
  start.Set(B2(origin), 0);
  b2DistanceProxy circleProxy;
  circleProxy.Set(&circle, 0);

  // The box covers the whole sweep: from (0, 0) to (10, 0) with radius 1 it spans (-1, -1) to (11,
  // 1). It also takes in shapes the circle misses, so each child is tested exactly.
  ForEachInBox(*world, BoxAround(origin, end, r), layerMask, [&](b2Fixture* f) {
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      RaycastHit2D h;
      h.collider.Reset(ColliderOf(f));
      // Has to come before the cast, because b2ShapeCast returns false for shapes that overlap at
      // the start.
      if (b2TestOverlap(&circle, 0, shape, child, start, xf)) {
        h.point = h.centroid = origin;
        h.normal = -dir;
        KeepNearest(hits, h);
        continue;
      }
      // Without movement, just the overlap at the start can count.
      if (length <= 0 || dir.sqrLength() == 0) continue;
      b2ShapeCastInput in;
      // Box2D holds proxy A still and moves proxy B, so the collider's shape is A and the circle
      // is B. The resulting lambda is the part of the translation covered at contact: 0.25 of
      // length 8 puts the centroid 2 along the direction.
      in.proxyA.Set(shape, child);
      in.proxyB = circleProxy;
      in.transformA = xf;
      in.transformB = start;
      in.translationB = B2(dir * length);
      b2ShapeCastOutput out;
      if (!b2ShapeCast(&out, &in) || out.lambda > 1) continue;
      h.fraction = out.lambda;
      h.distance = out.lambda * length;
      h.centroid = origin + dir * h.distance;
      h.point = V2(out.point);
      Vec2 n = V2(out.normal).normalized();
      if (Vec2::Dot(n, dir) > 0) n = -n;  // the surface faces the incoming circle
      h.normal = n;
      KeepNearest(hits, h);
    }
  });
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
  // Does the full sweep and takes the front entry, which SortHits made the nearest; unlike Raycast
  // it saves no work over the All form.
  auto hits = CircleCastAll(origin, radius, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

// ---- overlaps ----------------------------------------------------------------------------------
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::fabs(radius);
  b2Transform xf;
  xf.Set(B2(point), 0);
  return OverlapShape(circle, xf, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  return First(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, int layerMask) {
  // SetAsBox takes half sizes, so a size of (2, 4) passes 1 and 2.
  const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  // Written as a negation so that a NaN size is turned away too, along with a side of 0, which
  // would leave a polygon without area.
  if (!(hx > 0 && hy > 0)) return {};
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2Transform xf;
  xf.Set(B2(point), angle * DEG2RAD);
  return OverlapShape(box, xf, layerMask);
}
Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask) {
  return First(OverlapBoxAll(point, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Collider2D*> out;
  b2World* world = QueryWorld();
  if (!world || !Finite(point)) return out;
  ForEachInBox(*world, BoxAround(point, point, b2_linearSlop), layerMask, [&](b2Fixture* f) {
    // TestPoint is used rather than a circle of radius 0, which could overlap an edge although an
    // edge contains no point.
    if (f->TestPoint(B2(point))) out.push_back(ColliderOf(f));
  });
  SortColliders(out);
  return out;
}
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  return First(OverlapPointAll(point, layerMask));
}

Vec2 Physics2D::ClosestPoint(Vec2 position, const Collider2D& collider) {
  // Flushed first so that the collider measures against its current shapes, not those from before
  // a pending change.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Flush();
  return collider.ClosestPoint(position);
}

}  // namespace eng

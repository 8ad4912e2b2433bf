/*
 * Checks rays, circle casts, overlaps and closest points against a row of shapes on the x axis,
 * with expected distances that follow from the layout. Queries can be narrowed by a layer mask and
 * by a global switch for triggers. Lists of hits or colliders are turned into names, in the order
 * returned, and compared as text. The last tests cover queries made between steps and with no
 * physics world.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"

using eng::Collider2D;
using eng::Physics2D;
using eng::RaycastHit2D;
using eng::Vec2;

namespace {

constexpr int ODD = 8;

// Along +x: boxes at 5 and 10, a ball on layer ODD at 15, a trigger box at 20 (all 1 wide).
class QueryTest : public test::PhysicsTest {
 protected:
  // No step runs here, so the tests also rely on queries finding colliders created since the last
  // step.
  QueryTest() {
    box5 = Wall("box5", {5, 0}, {1, 1});
    box10 = Wall("box10", {10, 0}, {1, 1});
    ball15 = Ball("ball15", {15, 0}, 0.5f, eng::RigidbodyType2D::Static)->GetComponent<Collider2D>();
    ball15->gameObject().SetLayer(ODD);
    trigger20 = Wall("trigger20", {20, 0}, {1, 1});
    trigger20->SetIsTrigger(true);
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->gameObject().name);
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name);
    return out;
  }
  Collider2D *box5, *box10, *ball15, *trigger20;
};
using List = std::vector<std::string>;

TEST_F(QueryTest, RaycastFindsTheNearestAndAllInOrder) {
  // The length of the direction does not scale the result: with (2, 0) the distance is still 4.5,
  // from the origin to the box's left face at 5 - 0.5.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box5);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_EQ(hit.rigidbody(), nullptr);

  auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
  EXPECT_EQ(Names(all), (List{"box5", "box10", "ball15", "trigger20"}));
  for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);

  // A length of 6 gets past box5's face at 4.5 but ends before box10's at 9.5.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 6)), (List{"box5"})) << "the length limits";
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 100, ~(1 << ODD))),
            (List{"box5", "box10", "trigger20"}));
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (List{"box5", "box10", "ball15"}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(QueryTest, ARayStartingInsideAColliderHitsItAtZero) {
  // x = 5.2 lies inside box5, which spans 4.5 to 5.5. The ray has crossed no face, so the hit
  // reports the origin as its point and the reversed direction as its normal.
  auto all = Physics2D::RaycastAll({5.2f, 0}, {1, 0});
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0].collider, box5);
  EXPECT_EQ(all[0].distance, 0);
  EXPECT_EQ(all[0].point, Vec2(5.2f, 0));
  EXPECT_NEAR(all[0].normal.x, -1, 1e-6f);
  EXPECT_EQ(Names(all), (List{"box5", "box10", "ball15", "trigger20"})) << "box5 once";

  EXPECT_EQ(Physics2D::Raycast({15, 0}, {0, 0}).collider, ball15) << "a zero direction tests the origin";
  EXPECT_FALSE(Physics2D::Raycast({7, 0}, {0, 0}));
}

// The single ray stops at the nearest hit instead of collecting them all; it must still report
// exactly the first of the full list, ties and starts inside colliders included.
TEST_F(QueryTest, RaycastReportsTheFirstOfAllHits) {
  Wall("twin10", {10, 0}, {1, 1});        // the same faces as box10, created later: box10 wins ties
  Wall("inside5", {5, 0}, {0.5f, 0.5f});  // within box5
  // The centre is 0.4 above the rays along the axis, so they cut the ball from x = 11.7 to 12.3,
  // as sqrt(0.25 - 0.16) = 0.3.
  Ball("ball12", {12, 0.4f}, 0.5f, eng::RigidbodyType2D::Static);
  struct Ray {
    Vec2 origin, direction;
    float distance;
    int mask;
  };
  const Ray rays[] = {
      {{0, 0}, {1, 0}, Physics2D::INFINITE_DISTANCE, Physics2D::DEFAULT_RAYCAST_LAYERS},
      {{0, 0}, {1, 0}, 4.5f, Physics2D::DEFAULT_RAYCAST_LAYERS},  // ends on box5's face
      {{5, 0}, {1, 0}, 100, Physics2D::DEFAULT_RAYCAST_LAYERS},   // inside box5 and inside5
      {{7, 0}, {1, 0}, 100, Physics2D::DEFAULT_RAYCAST_LAYERS},   // box10 and its twin tie
      {{7, 0}, {1, 0}, 100, ~(1 << ODD)},
      {{12, 3}, {0, -1}, 10, Physics2D::DEFAULT_RAYCAST_LAYERS},
      {{25, 0}, {-1, 0}, 100, 1 << ODD},
      {{15, 0}, {0, 0}, 100, Physics2D::DEFAULT_RAYCAST_LAYERS},
      {{7, 0}, {0, 0}, 100, Physics2D::DEFAULT_RAYCAST_LAYERS},
      {{0, 0}, {-1, 0}, 100, Physics2D::DEFAULT_RAYCAST_LAYERS},
      {{3, -2}, {1, 0.3f}, 0.01f, Physics2D::DEFAULT_RAYCAST_LAYERS},
  };
  for (const Ray& r : rays) {
    SCOPED_TRACE(testing::Message() << r.origin.x << "," << r.origin.y << " towards " << r.direction.x << ","
                                    << r.direction.y);
    const RaycastHit2D hit = Physics2D::Raycast(r.origin, r.direction, r.distance, r.mask);
    const auto all = Physics2D::RaycastAll(r.origin, r.direction, r.distance, r.mask);
    ASSERT_EQ(static_cast<bool>(hit), !all.empty());
    // On a miss there is no first element to read; that both calls agree on the miss is all there
    // is to check.
    if (all.empty()) continue;
    EXPECT_EQ(hit.collider, all[0].collider);
    // Compared exactly, without a tolerance: both calls must report the very same numbers, not
    // just close ones.
    EXPECT_EQ(hit.point, all[0].point);
    EXPECT_EQ(hit.normal, all[0].normal);
    EXPECT_EQ(hit.distance, all[0].distance);
    EXPECT_EQ(hit.fraction, all[0].fraction);
  }
  EXPECT_EQ(Physics2D::Raycast({7, 0}, {1, 0}).collider, box10);
}

TEST_F(QueryTest, CircleCastSweepsACircle) {
  RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box5);
  // The distance is how far the centre travels: it stops at 4.5 - 0.5 = 4, while the point of
  // contact is on the face at 4.5.
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.centroid.x, 4.0f, 0.02f);
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);

  // At y = 0.9 the circle's lowest point is 0.4, below the box top at 0.5; at 1.1 it is 0.6 and
  // clears it.
  EXPECT_EQ(Physics2D::CircleCast({0, 0.9f}, 0.5f, {1, 0}).collider, box5) << "grazes the top corner";
  EXPECT_EQ(Physics2D::CircleCast({0, 1.1f}, 0.5f, {1, 0}).collider, nullptr) << "passes above everything";

  RaycastHit2D inside = Physics2D::CircleCast({4.2f, 0}, 0.5f, {1, 0});
  EXPECT_EQ(inside.collider, box5);
  EXPECT_EQ(inside.distance, 0) << "a start overlapping the box";
  // After 12 units the front of the circle is at 12.5, short of ball15, which begins at 14.5.
  EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0}, 12)), (List{"box5", "box10"}));
}

TEST_F(QueryTest, OverlapsReportEachColliderOnce) {
  EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 3), box5);
  // The gap between the boxes runs from 5.5 to 9.5. Radius 2.1 around 7.5 reaches 5.4 and 9.6,
  // radius 1.9 only 5.6 and 9.4.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({7.5f, 0}, 2.1f)), (List{"box5", "box10"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({7.5f, 0}, 1.9f).empty());
  EXPECT_EQ(Physics2D::OverlapCircle({15, 0}, 1, ~(1 << ODD)), nullptr);

  // A capsule is several shapes inside but one collider.
  auto* capsule = Object("capsule", {0, 5})->AddComponent<eng::CapsuleCollider2D>();
  capsule->SetSize({1, 3});
  EXPECT_EQ(capsule->fixtures().size(), 3u);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 5}, 2)), (List{"capsule"}));
  // The top cap has radius 0.5 around (0, 6). This point is 0.3 from that centre; the next is
  // about 0.64 away, outside although still within the capsule's bounding box.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 6.3f}), capsule) << "inside the top cap";
  EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 6.45f}), nullptr) << "outside the cap's round";

  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({7.5f, 0}, {6, 0.2f}, 0)), (List{"box5", "box10"}));
  // At 90 degrees the box spans x 7.4 to 7.6 and y -3 to 3, so it meets neither box, nor the
  // capsule, whose bottom is at 3.5.
  EXPECT_TRUE(Physics2D::OverlapBoxAll({7.5f, 0}, {6, 0.2f}, 90).empty()) << "turned upright it fits between";

  EXPECT_EQ(Physics2D::OverlapPoint({10.4f, 0.4f}), box10);
  EXPECT_EQ(Physics2D::OverlapPoint({12, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), trigger20);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST_F(QueryTest, ClosestPointOnACollider) {
  EXPECT_EQ(Physics2D::ClosestPoint({5.1f, 0.2f}, *box5), Vec2(5.1f, 0.2f)) << "inside: the point itself";
  Vec2 p = Physics2D::ClosestPoint({0, 0}, *box5);
  EXPECT_NEAR(p.x, 4.5f, 0.02f);
  EXPECT_NEAR(p.y, 0, 1e-3f);
  Vec2 q = Physics2D::ClosestPoint({15, 3}, *ball15);
  EXPECT_NEAR(q.x, 15, 1e-3f);
  EXPECT_NEAR(q.y, 0.5f, 1e-3f);
  // A disabled collider gives the query point back, the same answer as for a point inside, so the
  // result alone does not tell the two apart.
  box5->SetEnabled(false);
  EXPECT_EQ(Physics2D::ClosestPoint({0, 0}, *box5), Vec2(0, 0)) << "out of the world";
}

TEST_F(QueryTest, QueriesSeeCollidersMovedOrAddedSinceTheStep) {
  box5->transform().SetPosition(Vec2{3, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr) << "a moved static collider follows at the next step";
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box5);
  // Unlike a moved static collider, a new one is found without a step: the edge is created, given
  // its points and hit straight away.
  auto* edge = Object("edge", {0, -2})->AddComponent<eng::EdgeCollider2D>();
  edge->SetPoints({{-1, 0}, {1, 0}});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, -1}).collider, edge);
  EXPECT_EQ(Physics2D::OverlapPoint({0, -2}), nullptr) << "an edge contains no point";
}

TEST(QueryWithoutWorldTest, FindsNothing) {
  // No physics component is created in this engine, so there is no world yet; queries must cope
  // with that and return empty results.
  eng::Engine engine;
  EXPECT_EQ(eng::PhysicsWorld::Find(), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 10).empty());
  EXPECT_EQ(eng::PhysicsWorld::Find(), nullptr) << "a query makes no world";
}

}  // namespace

/*
 * Gathers the overlapping colliders first and then visits them one by one, looking each handle up
 * again just before its visit, so a visit may push or destroy what it meets.
 */
#include "game/world/hazards/RadialBlast.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/utils/MathUtils.h"

void RadialBlast::ForEachBody(eng::Vec2 centre, eng::Vec2 from, float radius, int mask,
                              const eng::Rigidbody2D* skip, const Visit& visit) {
  // A visit may destroy objects (a fighter's death): hold handles, never raw pointers, across them.
  std::vector<eng::Ref<eng::Collider2D>> hits;
  for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(centre, radius, mask)) hits.emplace_back(c);
  for (const eng::Ref<eng::Collider2D>& hit : hits) {
    eng::Collider2D* c = hit.Get();
    // A destroyed collider gives a null body and leaves through the same check as a collider
    // without one.
    eng::Rigidbody2D* body = c ? c->attachedRigidbody() : nullptr;
    if (!body || body == skip) continue;
    // The search is around centre but distances are measured from `from`, so they can exceed
    // radius.
    visit(*c, *body, MathUtils::GetAngleToTargetInDegrees(from, body->position(), false),
          eng::Vec2::Distance(from, body->position()));
  }
}
